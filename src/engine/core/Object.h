#pragma once
#include <memory>

namespace tov {

/// Base of everything that lives in the scene and can be destroyed while others still point at it.
/// A `Ref` to it turns null once it is gone.
class Object {
public:
    Object() : life(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// False from the moment it is marked for destruction.
    bool IsAlive() const { return life != nullptr && !dying; }

protected:
    void MarkDying() { dying = true; }
    friend class GameObject;
    friend class Scene;

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<char> life;
    bool dying = false;
};

/// A checked weak handle to a scene object or component.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object)
    {
        if (object)
            life = static_cast<const Object*>(object)->life;
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The object, or null when it has been destroyed or marked for destruction.
    T* get() const
    {
        if (life.expired() || ptr == nullptr || !static_cast<const Object*>(ptr)->IsAlive())
            return nullptr;
        return ptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* ptr = nullptr;
    std::weak_ptr<char> life;
};

}  // namespace tov
