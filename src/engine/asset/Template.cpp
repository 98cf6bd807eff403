/*
 * Turns XML templates into trees of game objects. A process-wide cache keeps one parsed template
 * per resource name, and `Instantiate` walks its document with a single `Builder` that is handed
 * on through nested `<use>` elements, so the whole tree falls inside one begin and end of the
 * scene's build. Attributes are applied from the inside out: a nested template is built first,
 * then the `<use>` that named it configures its root again. `Release` can empty a document, and
 * the next build fills it again before any node is read.
 */
#include "engine/asset/Template.h"
#include <algorithm>
#include <pugixml.hpp>
#include "engine/asset/Resources.h"
#include "engine/core/Properties.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace tov {
namespace {

constexpr std::string_view kObject = "object";
constexpr std::string_view kUse = "use";

// Null entries mark names that failed to load. Since the map holds pointers, a template keeps its
// address while other names are added, which lets `Use` recognise a template by its pointer.
std::map<std::string, std::unique_ptr<Template>, std::less<>>& Cache()
{
    static std::map<std::string, std::unique_ptr<Template>, std::less<>> cache;
    return cache;
}

}  // namespace

struct Template::Data {
    pugi::xml_document doc;
    /// Attribute errors are reported on the first build only: later builds would repeat them.
    mutable bool checked = false;
    /// The document is in memory; a released one is read again from its resource at the next build.
    bool parsed = true;
    std::string resource;  // empty for a template parsed from text, which is never released
};

/// What one instantiation carries through the templates it nests.
struct Template::Builder {
    Scene& scene;
    GameObject* top = nullptr;            // the first object made: the build brackets it
    std::vector<const Template*> nesting; // the templates being built, outermost first
    // Whether unread attributes are logged for the template being built at the moment; `Build`
    // sets and restores it.
    bool report = false;

    explicit Builder(Scene& s) : scene(s) {}
    GameObject& Create(std::string name, GameObject* parent, bool ui)
    {
        GameObject& o = scene.Create(std::move(name), parent, ui);
        if (top == nullptr) {
            top = &o;
            scene.BeginBuild(o);
        }
        return o;
    }
    GameObject& Object(const pugi::xml_node& n, GameObject* parent, bool parentUi, const std::string& file);
    GameObject& Use(const pugi::xml_node& n, GameObject* parent, bool parentUi, const std::string& file);
    void Element(const pugi::xml_node& n, GameObject& owner, const std::string& file);
    void ComponentElement(const pugi::xml_node& n, GameObject& owner, const std::string& file, bool reuse);
    /// Reads the attributes that `<object>` and `<use>` share; the rest configure the rectangle.
    void ObjectAttributes(const pugi::xml_node& n, GameObject& o, const std::string& file,
                          std::string_view tag);
};

// `name`, `ui` and `template` are read only so that they do not count as unread, because the
// callers have already acted on them.
void Template::Builder::ObjectAttributes(const pugi::xml_node& n, GameObject& o, const std::string& file,
                                         std::string_view tag)
{
    Properties props(n, file);
    std::string ignored;
    props.Read("name", ignored);
    if (tag == kUse)
        props.Read("template", ignored);
    bool flag = true;
    props.Read("ui", flag);
    // `active` changes the object only when the attribute is present, so a `<use>` without it
    // leaves the state that the nested template gave its root.
    if (props.Read("active", flag))
        o.SetActive(flag);
    o.transform().Configure(props);
    if (report)
        props.ReportUnread(tag);
}

void Template::Builder::Element(const pugi::xml_node& n, GameObject& owner, const std::string& file)
{
    if (n.type() != pugi::node_element)
        return;
    const std::string_view tag = n.name();
    // Children inherit the kind of the object actually made: a parent with a `RectTransform` gives
    // UI children unless they carry their own `ui` attribute.
    if (tag == kObject)
        Object(n, &owner, dynamic_cast<RectTransform*>(&owner.transform()) != nullptr, file);
    else if (tag == kUse)
        Use(n, &owner, dynamic_cast<RectTransform*>(&owner.transform()) != nullptr, file);
    else
        ComponentElement(n, owner, file, false);
}

void Template::Builder::ComponentElement(const pugi::xml_node& n, GameObject& owner, const std::string& file,
                                         bool reuse)
{
    // With `reuse`, `<use template="x"><Image .../></use>` configures the first living `Image` on
    // the nested root a second time, and adds one only when there is none.
    const std::string_view tag = n.name();
    Component* c = nullptr;
    // Inside a <use>, a component the nested root already has is configured rather than doubled.
    if (reuse)
        for (const auto& existing : owner.components())
            if (existing->IsAlive() && existing->TypeName() == tag) {
                c = existing.get();
                break;
            }
    if (c == nullptr)
        c = ComponentRegistry::Add(owner, tag, file);
    // `Add` has already logged the unknown name; the rest of the tree is still built.
    if (c == nullptr)
        return;
    if (n.first_child().type() == pugi::node_element || n.first_child().type() == pugi::node_pcdata)
        Log::Error("{}: {} holds content; components take attributes only", file, tag);
    Properties props(n, file);
    c->Configure(props);
    if (report)
        props.ReportUnread(tag);
}

GameObject& Template::Builder::Object(const pugi::xml_node& n, GameObject* parent, bool parentUi,
                                     const std::string& file)
{
    const bool ui = n.attribute("ui") ? n.attribute("ui").as_bool() : parentUi;
    GameObject& o = Create(n.attribute("name").as_string("object"), parent, ui);
    ObjectAttributes(n, o, file, kObject);
    // The object's own attributes are applied before its children exist, and children are built in
    // document order.
    for (const pugi::xml_node& k : n.children())
        Element(k, o, file);
    return o;
}

GameObject& Template::Builder::Use(const pugi::xml_node& n, GameObject* parent, bool parentUi,
                                  const std::string& file)
{
    const std::string name = n.attribute("template").as_string();
    // `Load` logs its own failure, so the null case needs no message below.
    const Template* inner = name.empty() ? nullptr : Template::Load(name);
    GameObject* root = nullptr;
    if (name.empty())
        Log::Error("{}: <use> names no template", file);
    else if (inner && std::ranges::find(nesting, inner) != nesting.end())
        Log::Error("{}: template {} uses itself", file, name);
    else if (inner)
        root = &inner->Build(*this, parent, parentUi);
    // A template that cannot be built leaves an empty object, so that the rest of the tree keeps
    // its shape and the missing part is only reported.
    if (root == nullptr)
        root = &Create(name, parent, parentUi);
    // Without a `name` here, the root keeps the name from its own template.
    if (n.attribute("name"))
        root->name = n.attribute("name").as_string();
    ObjectAttributes(n, *root, file, kUse);
    for (const pugi::xml_node& k : n.children()) {
        const std::string_view tag = k.name();
        if (tag == kObject || tag == kUse)
            Element(k, *root, file);
        else if (k.type() == pugi::node_element)
            ComponentElement(k, *root, file, true);
    }
    return *root;
}

Template::Template() : data(std::make_unique<Data>()) {}
// Defined here because destroying the `unique_ptr` needs the complete `Data`, which the header
// only declares.
Template::~Template() = default;

std::unique_ptr<Template> Template::Parse(std::string_view xml, std::string file)
{
    std::unique_ptr<Template> t(new Template());
    t->fileName = std::move(file);
    // `load_buffer` copies the text, so the caller's buffer may go once this returns.
    const pugi::xml_parse_result result = t->data->doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        Log::Error("{}: {} at byte {}", t->fileName, result.description(), result.offset);
        return nullptr;
    }
    int roots = 0;
    for (const pugi::xml_node& n : t->data->doc.children())
        if (n.type() == pugi::node_element)
            ++roots;
    const std::string_view top = t->data->doc.document_element().name();
    if (roots != 1 || (top != kObject && top != kUse)) {
        Log::Error("{}: a template holds one <object> or <use> element", t->fileName);
        return nullptr;
    }
    return t;
}

// Replaces an entry of the same name and destroys the template it held, so pointers to the earlier
// one must no longer be used. The cache owns the result.
const Template* Template::Define(std::string_view resourceName, std::string_view xml)
{
    std::unique_ptr<Template> t = Parse(xml, std::string(resourceName) + ".xml");
    const Template* raw = t.get();
    Cache()[std::string(resourceName)] = std::move(t);
    return raw;
}

const Template* Template::Load(std::string_view resourceName)
{
    auto& cache = Cache();
    if (auto it = cache.find(resourceName); it != cache.end())
        return it->second.get();
    std::unique_ptr<Template> t;
    if (std::optional<std::string> text = Resources::ReadText(resourceName))
        t = Parse(*text, std::string(resourceName) + ".xml");
    else
        Log::Error("no template {}", resourceName);
    // Naming the resource is what makes the template eligible for `Release`.
    if (t)
        t->data->resource = std::string(resourceName);
    // A failure is kept too, so that it is reported once.
    const Template* raw = t.get();
    cache[std::string(resourceName)] = std::move(t);
    return raw;
}

void Template::Release(std::string_view folder)
{
    // The slash keeps the match to whole folder names: "screens" covers "screens/GameQuitPopup"
    // but not "screens2/Menu".
    const std::string prefix = std::string(folder) + '/';
    for (auto& [name, t] : Cache())
        if (t && t->data->parsed && !t->data->resource.empty() && name.starts_with(prefix)) {
            // Only the document goes; the `Template` stays, so pointers from `Load` remain valid.
            // This must not run during a build, whose nodes point into the document.
            t->data->doc.reset();
            t->data->parsed = false;
        }
}

void Template::Reread() const
{
    data->parsed = true;
    const std::optional<std::string> text = Resources::ReadText(data->resource);
    if (!text || !data->doc.load_buffer(text->data(), text->size())) {
        Log::Error("{}: the template can no longer be read; an empty object stands in", fileName);
        data->doc.load_string("<object/>");
    }
}

GameObject& Template::Build(Builder& builder, GameObject* parent, bool parentUi) const
{
    if (!data->parsed)
        Reread();
    // Each template reports by its own `checked` flag. The outer value has to return afterwards,
    // because the attributes of the enclosing `<use>` are read after the nested build and belong
    // to the outer file.
    const bool outerReport = builder.report;
    builder.report = !data->checked;
    data->checked = true;
    builder.nesting.push_back(this);
    const pugi::xml_node root = data->doc.document_element();
    const bool isObject = std::string_view(root.name()) == kObject;
    GameObject& made = isObject ? builder.Object(root, parent, parentUi, fileName)
                                : builder.Use(root, parent, parentUi, fileName);
    builder.nesting.pop_back();
    builder.report = outerReport;
    return made;
}

GameObject& Template::Instantiate(Scene& scene, GameObject* parent) const
{
    Builder builder(scene);
    // A template's root is a UI object unless it says otherwise: screens and widgets are UI.
    GameObject& root = Build(builder, parent, true);
    // `top` is set by now, since even a failed `<use>` creates an object.
    scene.EndBuild(*builder.top);
    return root;
}

}  // namespace tov
