/*
 * Reads layout XML into a NodePlan tree in which styles, fragments, parameters, conditions and
 * repeats are resolved. A path is first looked up as a Source, an element with the Context to read
 * it in. PlanReader then walks the elements recursively, and ForEachChild picks and unrolls the
 * children. An element must be read with the context of its own file, which supplies parameters,
 * id scope and the place named in errors. Placement and default names are settled in a last pass,
 * once all attributes are merged.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/templates/layout_file.h"
#include "engine/templates/plan.h"
#include "engine/templates/template.h"

namespace Engine {
namespace {

// A file of this name holds a folder's families of templates.
constexpr std::string_view KFamilyFile = "templates";
// Fragments and styles that use themselves would never end.
constexpr int KDeepestNesting = 32;

// An error that already names its file and line.
class PlacedError : public EngineError {
public:
    using EngineError::EngineError;
};

// Where an element is being read.
struct Context {
    const LayoutFile* file;
    std::map<std::string, std::string, std::less<>> parameters;
    IdScope scope = 0;
    int nesting = 0;

    // Reading starts at nesting 0, so 32 levels can be entered and the next one throws. The
    // parameters start empty: a fragment or style sees none of its user's values.
    Context Enter(const LayoutFile& other, IdScope otherScope) const {
        if (nesting >= KDeepestNesting) throw EngineError("a fragment or style uses itself");
        return {&other, {}, otherScope, nesting + 1};
    }
};

using ElementVisitor = std::function<void(pugi::xml_node, const Context&)>;

// Parameters hide style sheet values of the same name.
const std::string& ValueOf(std::string_view name, const Context& context) {
    for (const auto* values : {&context.parameters, &StyleSheet::Get().values}) {
        if (const auto found = values->find(name); found != values->end()) return found->second;
    }
    throw EngineError(fmt::format("unknown value ${}", name));
}

// Replaces $name and ${name}.
std::string Substitute(std::string_view text, const Context& context) {
    // A name ends at the first character that is not a letter or digit. With w = 20, "${w}px"
    // gives "20px", while "$wpx" looks up wpx. Inserted values are not searched for further names.
    std::string result;
    for (size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
        result += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        const bool isBraced = text.starts_with('{');
        text.remove_prefix(isBraced);
        const size_t length =
            std::find_if(text.begin(), text.end(), [](unsigned char c) { return !std::isalnum(c); }) - text.begin();
        result += ValueOf(text.substr(0, length), context);
        text.remove_prefix(std::min(text.size(), length + isBraced));
    }
    return result.append(text);
}

// An attribute that a parameter leaves empty counts as not written.
Attributes ReadAttributes(pugi::xml_node element, const Context& context) {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        std::string value = Substitute(attribute.value(), context);
        // Only a value that was written and became empty is dropped: with $label empty,
        // text="$label" vanishes but text="" stays. Dropping it lets the default of a <Param>
        // apply.
        const bool isLeftEmpty = value.empty() && *attribute.value() != '\0';
        if (!isLeftEmpty && name != "if" && name != "unless") attributes.Set(name, std::move(value));
    }
    return attributes;
}

// An absent "unless" reads as empty and does not hold. An absent "if" needs its own test, or
// elements without conditions would be dropped. Only empty text and "false" fail to hold, so "0"
// counts as true.
bool IsWanted(pugi::xml_node element, const Context& context) {
    const auto holds = [&](const char* condition) {
        const std::string value = Substitute(element.attribute(condition).value(), context);
        return !value.empty() && value != "false";
    };
    return (!element.attribute("if") || holds("if")) && !holds("unless");
}

std::string TakeRequired(Attributes& attributes, std::string_view name) {
    auto value = attributes.Take(name);
    if (!value) throw EngineError(fmt::format("the attribute {} is missing", name));
    return *value;
}

// Call it after the last Take, as anything still in the list counts as unknown.
void RejectRest(const Attributes& attributes) {
    if (!attributes.All().empty()) throw EngineError("unknown attribute " + attributes.All().front().name);
}

// Puts the place before the text of an EngineError. Calls nest and the innermost place wins, since
// a PlacedError passes unchanged. Its catch must stay first, or the other one would match it and
// add a second place.
template <class Function>
void At(const std::string& place, Function function) {
    try {
        function();
    } catch (const PlacedError&) {
        throw;
    } catch (const EngineError& error) {
        throw PlacedError(fmt::format("{}: {}", place, error.what()));
    }
}

// The first of values, models and count that is present decides, and a second one is left for
// RejectRest to refuse. A count of 3 gives 0, 1 and 2; zero or less gives nothing.
std::vector<std::string> RepeatValues(Attributes& attributes) {
    std::vector<std::string> values;
    if (const auto list = attributes.Take("values")) {
        ParseValue(*list, values);
        for (std::string& value : values) value.erase(0, value.find_first_not_of(' '));
    } else if (const auto models = attributes.Take("models")) {
        values = ListXmlFiles("models", *models, false);
    } else {
        int count = 0;
        ParseValue(TakeRequired(attributes, "count"), count);
        for (int index = 0; index < count; ++index) values.push_back(std::to_string(index));
    }
    return values;
}

// Visits the child elements that are wanted, with each <Repeat> unrolled.
void ForEachChild(pugi::xml_node parent, const Context& context, const ElementVisitor& visit) {
    for (const pugi::xml_node child : parent.children()) {
        At(context.file->PlaceOf(child), [&] {
            if (child.type() != pugi::node_element) throw EngineError("stray text");
            if (!IsWanted(child, context)) return;
            if (std::string_view(child.name()) != "Repeat") return visit(child, context);

            Attributes attributes = ReadAttributes(child, context);
            const std::string variable = attributes.Take("as").value_or("i");
            const std::vector<std::string> values = RepeatValues(attributes);
            RejectRest(attributes);
            // The copy keeps the loop variable inside this <Repeat>, while loops nested in it
            // still see it.
            Context inner = context;
            for (size_t index = 0; index < values.size(); ++index) {
                // With values="red blue" and as="c", the second round has $c = blue and $cIndex =
                // 1. The context changes each round, so a visitor must copy what it keeps.
                inner.parameters[variable] = values[index];
                inner.parameters[variable + "Index"] = std::to_string(index);
                ForEachChild(child, inner, visit);
            }
        });
    }
}

// Visits each <Template> of a family file with its name.
void ForEachFamilyMember(const LayoutFile& file,
                         const std::function<void(const std::string&, pugi::xml_node, const Context&)>& visit) {
    ForEachChild(file.Root(), Context{&file}, [&](pugi::xml_node element, const Context& context) {
        if (std::string_view(element.name()) != "Template") throw EngineError("expected <Template>");
        // The name may use loop variables: "row$i" in a <Repeat> of count 2 makes row0 and row1.
        visit(Substitute(element.attribute("name").value(), context), element.first_child(), context);
    });
}

struct Source {
    pugi::xml_node root;
    Context context;
};

// Looks for a file of this path, then for a member of the family file in the same folder, so a
// file hides a member of the same name.
std::optional<Source> FindSource(std::string_view path) {
    const std::string_view folder = path.substr(0, path.rfind('/') + 1);
    const std::string_view name = path.substr(folder.size());
    if (name == KFamilyFile) return std::nullopt;
    if (const LayoutFile* file = LayoutFile::Load(path)) return Source{file->Root(), {file}};

    std::optional<Source> source;
    if (const LayoutFile* family = LayoutFile::Load(std::string(folder).append(KFamilyFile))) {
        ForEachFamilyMember(*family, [&](const std::string& member, pugi::xml_node root, const Context& context) {
            // The walk goes on after a match, so the last member of that name wins. The copied
            // context keeps the loop variables that the member was made with.
            if (member == name) source = Source{root, context};
        });
    }
    return source;
}

// Turns elements into plans.
class PlanReader {
public:
    // Nothing passes parameters to a root, so a <Param> without a default throws here. Finish must
    // wait for the whole tree, as a <Use> can still change the node that its fragment made.
    NodePlan ReadRoot(Source source) {
        NodePlan plan;
        At(source.context.file->PlaceOf(source.root), [&] {
            Attributes none;
            BindParameters(source, none);
            plan = ReadNode(source.root, source.context);
        });
        Finish(plan);
        return plan;
    }

private:
    // Moves the attributes that the fragment declares as <Param> into its context.
    static void BindParameters(Source& fragment, Attributes& given) {
        // A given attribute wins over the default and is taken out of the list. Binding follows
        // the written order, so a default may use the parameters above it.
        for (const pugi::xml_node parameter : fragment.root.children("Param")) {
            const std::string name = parameter.attribute("name").value();
            const pugi::xml_attribute fallback = parameter.attribute("default");
            const bool useFallback = fallback && !given.Find(name);
            fragment.context.parameters[name] =
                useFallback ? Substitute(fallback.value(), fragment.context) : TakeRequired(given, name);
        }
    }

    // Takes the template and parameter attributes and leaves the rest to the caller. <Use> passes
    // a new scope to keep the fragment's ids apart, <Include> passes its own.
    static Source OpenFragment(Attributes& attributes, const Context& context, IdScope scope) {
        const std::string path = TakeRequired(attributes, "template");
        std::optional<Source> fragment = FindSource(path);
        if (!fragment) throw EngineError("unknown template " + path);
        // Enter starts with no parameters, but a family member still needs its loop variables.
        // They are set aside and put back before defaults are read.
        auto parameters = std::move(fragment->context.parameters);
        fragment->context = context.Enter(*fragment->context.file, scope);
        fragment->context.parameters = std::move(parameters);
        BindParameters(*fragment, attributes);
        return *fragment;
    }

    // For <Use>, the fragment's root is read into the node first. The attributes and children of
    // the <Use> itself then go onto the same node, so they override or extend it.
    NodePlan ReadNode(pugi::xml_node element, const Context& context) {
        const std::string tag = element.name();
        Attributes attributes = ReadAttributes(element, context);
        NodePlan node;
        if (tag == "Use") {
            const Source fragment = OpenFragment(attributes, context, ++mLastScope);
            At(fragment.context.file->PlaceOf(fragment.root),
               [&] { node = ReadNode(fragment.root, fragment.context); });
        } else if (tag != "Node" && tag != "Fragment") {
            const ElementType* type = FindElementType(tag);
            if (!type || type->kind != TElementKind::EWidget) throw EngineError("unknown element <" + tag + ">");
            node.isWidget = true;
            // The widget must be the first component, as ApplyAttributes writes the widget's
            // attributes to the front one.
            node.components.push_back({tag, type, {}, context.file->PlaceOf(element)});
        }
        node.place = context.file->PlaceOf(element);
        // A node made by <Use> ends up with the fragment's scope and the user's, such as 1 and 0,
        // so its components can name ids on both sides.
        node.scopes.push_back(context.scope);
        ApplyAttributes(node, std::move(attributes), context);
        ReadChildren(node, element, context);
        return node;
    }

    void ApplyAttributes(NodePlan& node, Attributes attributes, const Context& context) {
        // Styles go first so that the node's own attributes replace theirs. Among several styles
        // the later one wins.
        const std::string styles = attributes.Take("style").value_or("");
        for (const std::string_view style : SplitWords(styles)) ApplyStyle(node, style, context);

        for (const auto& [name, value] : attributes.All()) {
            if (name == "name") {
                node.name = value;
            } else if (name == "id") {
                for (const std::string_view id : SplitWords(value))
                    node.ids.push_back({std::string(id), context.scope});
            } else if (IsPlacementAttribute(name)) {
                node.placementAttributes.Set(name, value);
            } else if (node.isWidget) {
                node.components.front().attributes.Set(name, value);
            } else {
                throw EngineError("unknown attribute " + name);
            }
        }
    }

    // A style is attributes and children, as if they were written on the node before its own.
    void ApplyStyle(NodePlan& node, std::string_view name, const Context& context) {
        const auto& styles = StyleSheet::Get().styles;
        const auto found = styles.find(name);
        if (found == styles.end()) throw EngineError(fmt::format("unknown style {}", name));
        // Each use of a style gets a scope of its own, which the node also receives below, so that
        // its components can find the style's ids.
        const Context inner = context.Enter(*found->second.file, ++mLastScope);
        Attributes attributes = ReadAttributes(found->second.element, inner);
        // This is the style's own name and must not become the node's.
        attributes.Take("name");
        node.scopes.push_back(inner.scope);
        ApplyAttributes(node, std::move(attributes), inner);
        ReadChildren(node, found->second.element, inner);
    }

    void ReadChildren(NodePlan& node, pugi::xml_node parent, const Context& outer) {
        ForEachChild(parent, outer, [&](pugi::xml_node element, const Context& context) {
            const std::string tag = element.name();
            const ElementType* type = FindElementType(tag);
            if (tag == "Param") return;
            if (tag == "Include") {
                Attributes attributes = ReadAttributes(element, context);
                // Only the children of the fragment's root are added to this node; the root's own
                // attributes are not read. Attributes that are not parameters throw, as there is
                // no new node to carry them.
                const Source fragment = OpenFragment(attributes, context, context.scope);
                RejectRest(attributes);
                ReadChildren(node, fragment.root, fragment.context);
            } else if (tag == "Add" || (type && type->kind == TElementKind::EComponent)) {
                ReadComponent(node, element, context);
            } else {
                node.children.push_back(ReadNode(element, context));
            }
        });
    }

    // Naming a component that a style or fragment has put on the node changes that one.
    static void ReadComponent(NodePlan& node, pugi::xml_node element, const Context& context) {
        Attributes attributes = ReadAttributes(element, context);
        const bool isAdd = std::string_view(element.name()) == "Add";
        const std::string name = isAdd ? TakeRequired(attributes, "component") : element.name();
        const ElementType* type = FindElementType(name);
        if (!type) throw EngineError("unknown component " + name);
        if (element.first_child()) throw EngineError("<" + name + "> is a component and has no children");

        const std::string place = context.file->PlaceOf(element);
        const auto fileOf = [](std::string_view where) { return where.substr(0, where.rfind(':')); };
        // The same type from another file means the same component, so its attributes are
        // overridden; twice in one file means two components. The changed one keeps its first
        // place, which later errors will name.
        const auto earlier = std::find_if(
            node.components.begin(), node.components.end(),
            [&](const ComponentPlan& other) { return other.type == type && fileOf(other.place) != fileOf(place); });
        if (earlier == node.components.end()) {
            node.components.push_back({name, type, std::move(attributes), place});
        } else {
            earlier->attributes.SetAll(attributes);
        }
    }

    static void Finish(NodePlan& node) {
        // The attributes are parsed only after merging, so an overridden value is not parsed at
        // all.
        At(node.place, [&] { node.placement = ParsePlacement(node.placementAttributes); });
        // The node's own ids come after those of its fragment and styles. With ok from the
        // fragment and confirm from the <Use>, the name is confirm.
        if (node.name.empty() && !node.ids.empty()) node.name = node.ids.back().name;
        if (node.name.empty()) node.name = node.components.empty() ? "Node" : node.components.front().name;
        for (NodePlan& child : node.children) Finish(child);
    }

    // Scope 0 belongs to the starting file, so the first <Use> or style gets 1.
    IdScope mLastScope = 0;
};

// A <Param> without a default needs a value from a <Use> or <Include>, so such a file cannot stand
// alone.
bool StandsAlone(pugi::xml_node root) {
    const std::string_view tag = root.name();
    const auto parameters = root.children("Param");
    return tag != "Fragment" && tag != "Styles" &&
           std::all_of(parameters.begin(), parameters.end(),
                       [](pugi::xml_node parameter) { return parameter.attribute("default"); });
}

}  // namespace

std::unique_ptr<NodePlan> ReadPlan(std::string_view path) {
    const std::optional<Source> source = FindSource(path);
    if (!source) return nullptr;
    return std::make_unique<NodePlan>(PlanReader().ReadRoot(*source));
}

std::unique_ptr<NodePlan> ReadPlan(const LayoutFile& file) {
    return std::make_unique<NodePlan>(PlanReader().ReadRoot({file.Root(), {&file}}));
}

std::vector<std::string> AllTemplatePaths() {
    std::vector<std::string> paths;
    for (const std::string& path : ListXmlFiles("layouts", ".", true)) {
        const LayoutFile& file = *LayoutFile::Load(path);
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        if (path.substr(folder.size()) == KFamilyFile) {
            // A family file is listed by its members: row0 in "menus/templates" becomes
            // "menus/row0", the form that FindSource accepts.
            ForEachFamilyMember(
                file, [&](const std::string& name, pugi::xml_node, const Context&) { paths.push_back(folder + name); });
        } else if (StandsAlone(file.Root())) {
            paths.push_back(path);
        }
    }
    return paths;
}

}  // namespace Engine
