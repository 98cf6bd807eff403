/*
 * Finds the parts of a built layout by name or path and logs the ones it cannot find. Object
 * splits a path at its first slash, Search walks the tree for the first part, and that object is
 * asked for the rest.
 */
#include <cxxabi.h>
#include <cstdlib>
#include "engine/asset/Template.h"

namespace tov {
namespace {

/// The first object below `o`, depth first, that is named `first` and has `rest` (a path) below it.
GameObject* Search(const GameObject& o, std::string_view first, std::string_view rest)
{
    for (const auto& k : o.children()) {
        // A dead object is passed over together with everything below it.
        if (!k->IsAlive())
            continue;
        if (k->name == first) {
            // A name match alone is not enough: for "caption/label", a caption without a label is
            // skipped and a later one can still be found.
            GameObject* hit = rest.empty() ? k.get() : k->Find(rest);
            if (hit)
                return hit;
        }
        if (GameObject* deeper = Search(*k, first, rest))
            return deeper;
    }
    return nullptr;
}

std::string ShortName(std::string_view mangled)
{
    int status = 0;
    const std::string key(mangled);
    // The demangler allocates its result with malloc, hence the release through free.
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(key.c_str(), nullptr, nullptr, &status),
                                                std::free);
    std::string n = status == 0 && full ? full.get() : key;
    // Drops the namespace, so "tov::Text" is logged as "Text".
    if (const size_t colon = n.rfind("::"); colon != std::string::npos)
        n = n.substr(colon + 2);
    return n;
}

}  // namespace

Layout::Layout(GameObject& root, std::string file) : top(&root), fileName(std::move(file)) {}

GameObject* Layout::Object(std::string_view name) const
{
    const size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    // An empty first part, as in "/label", matches nothing and is logged.
    GameObject* found = first.empty() ? nullptr : Search(*top, first, rest);
    if (found == nullptr)
        Log::Error("{}: no object {}", fileName, name);
    return found;
}

void Layout::Missing(std::string_view name, std::string_view what) const
{
    Log::Error("{}: {} has no {}", fileName, name, ShortName(what));
}

}  // namespace tov
