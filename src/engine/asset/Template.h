#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tov {

class Component;
class GameObject;
class Scene;

/// Makes components by the element names that asset files use ("Image", "Button", "GameQuitPopup").
class ComponentRegistry {
public:
    using Factory = std::function<Component&(GameObject&)>;

    template <class T>
    static void Register(std::string name)
    {
        Factories()[std::move(name)] = [](GameObject& o) -> Component& {
            return o.template AddComponent<T>();
        };
    }
    /// Adds the named component to the object; null (and an error naming the file) when unknown.
    static Component* Add(GameObject& object, std::string_view name, std::string_view file);
    static bool Known(std::string_view name);

private:
    static std::map<std::string, Factory, std::less<>>& Factories();
};

/// An object tree described by an XML asset file (`assets/templates/*.xml`, `assets/screens/*.xml`):
/// `<object name=".." ui="true" active="false">` elements nest; other elements are components whose
/// attributes go to `Component::Configure`; `<use template="name" .../>` builds another template in
/// place (its root takes the `name` and the component attributes given there).
class Template {
public:
    /// A template by resource name ("screens/GameQuitPopup"), parsed once and kept.
    static const Template* Load(std::string_view resourceName);
    /// Parses a template from text, for tests.
    static std::unique_ptr<Template> Parse(std::string_view xml, std::string file);
    /// Parses a template from text and keeps it under a resource name, as `Load` would (for tests
    /// that nest templates). Null when the text does not parse.
    static const Template* Define(std::string_view resourceName, std::string_view xml);

    /// Lets go of the parsed text of the loaded templates below a folder ("screens"), which the game
    /// builds once; one built again is read again from its file.
    static void Release(std::string_view folder);
    /// Builds a new tree under `parent`; hooks run once the whole tree is built.
    GameObject& Instantiate(Scene& scene, GameObject* parent) const;
    const std::string& file() const { return fileName; }

    ~Template();

private:
    struct Builder;
    Template();
    GameObject& Build(Builder& builder, GameObject* parent, bool parentUi) const;
    void Reread() const;
    struct Data;
    std::unique_ptr<Data> data;
    std::string fileName;
};

/// Named objects of a built tree, for binding code to looks: `layout.Get<Button>("quitButton")`.
/// A name that does not bind logs an error naming the file and the name, and gives null.
class Layout {
public:
    Layout(GameObject& root, std::string file);
    GameObject* Object(std::string_view name) const;
    template <class T>
    T* Get(std::string_view name) const
    {
        GameObject* o = Object(name);
        if (o == nullptr)
            return nullptr;
        T* t = o->template GetComponent<T>();
        if (t == nullptr)
            Missing(name, typeid(T).name());
        return t;
    }
    GameObject& root() const { return *top; }
    const std::string& file() const { return fileName; }

private:
    void Missing(std::string_view name, std::string_view what) const;
    GameObject* top;
    std::string fileName;
};

}  // namespace tov
