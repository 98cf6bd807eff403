#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"

namespace tov {

class Button;
class RectTransform;
class Scrollbar;

/// A row of pages that shows one at a time: swipes and page dots turn it, it snaps to the nearest
/// page when let go between pages, and it can turn by itself. It runs in real time, so a paused
/// game does not stop it.
class RollingRect : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // What the scene gives it; a file names the three objects by path from this one.
    RectTransform* contents = nullptr;
    RectTransform* rollingBtnParent = nullptr;
    Scrollbar* scrollBar = nullptr;
    float nextPageDist = 125;  ///< canvas units a swipe must travel to turn a page
    float nextPageDuration = 0.3f;
    bool autoRolling = false;
    float autoRollingInterval = 2;

    /// Lays the pages and dots out again; the owner calls it when its pages may have changed.
    void Resize();
    /// Starts a snap to the scroll value `target`.
    void SetScroll(float target);

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void Configure(const Properties& props) override;

    /// The T components of the direct children of `t`, in child order; only of active children
    /// unless `includeInactive`.
    template <class T>
    static std::vector<T*> GetChildren(const Transform& t, bool includeInactive)
    {
        std::vector<T*> out;
        for (const auto& child : t.gameObject().children())
            if (includeInactive || child->activeSelf())
                if (T* c = child->GetComponent<T>())
                    out.push_back(c);
        return out;
    }

    int contentsCount() const { return int(scrollBarValues.size()); }
    int contentsIdx() const { return index; }
    const std::vector<float>& pageValues() const { return scrollBarValues; }
    bool isDown() const { return down; }
    bool scrolling() const { return snapping; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float LayoutSpacing() const;
    void RebuildLayout();
    float ScrollValue() const;
    void ShowValue(float value);
    void MarkDots();
    void BindDots();
    float NextPage();
    float PrevPage();
    float NearestPage();
    bool OffPage() const;
    float PageValue(int page);

    std::string contentsPath, dotsPath, scrollBarPath;
    std::vector<float> scrollBarValues;
    std::vector<Button*> btnList;
    int index = 0;
    float contentsInterval = 0;
    bool down = false;
    bool snapping = false;
    float startValue = 0, targetValue = 0;
    float t1 = 0, t2 = 0;
    glm::vec2 prevPos{0, 0};
};

}  // namespace tov
