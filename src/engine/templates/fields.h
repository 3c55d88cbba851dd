#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handlers.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "engine/templates/values.h"

// Hands fields to Fields::Required or Fields::Optional under their own names.
#define NAMED(...) #__VA_ARGS__, __VA_ARGS__

// Lets layouts put this component on a node: <PauseUIForm/>. Write it in the class's source file, in its namespace.
#define REGISTER_COMPONENT(Class) \
    static const ::Engine::Registration<Class> sRegistrationOf##Class(#Class, ::Engine::TElementKind::EComponent)

// Lets layouts make a node that carries this component: <Text pos="0 40" key="PAUSED"/>.
#define REGISTER_WIDGET(Class) \
    static const ::Engine::Registration<Class> sRegistrationOf##Class(#Class, ::Engine::TElementKind::EWidget)

namespace Engine {

enum class TElementKind { EComponent, EWidget };

void RegisterElement(std::string_view name, TElementKind kind, std::unique_ptr<Component> (*make)());

template <class T>
struct Registration {
    Registration(std::string_view name, TElementKind kind) {
        RegisterElement(name, kind, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
};

// Fills a component's fields from its layout. The component lists them once:
//
//     void PauseUIForm::ListFields(Fields& fields) {
//         fields.Required(NAMED(mQuiltBattleBtn, mResumeBtn));
//         fields.Optional(NAMED(mFadeTime));
//     }
//
// A Ref is bound to the node, at or below the component's own, whose `id` is the field's name; a vector of them to all
// such nodes in order. An attribute of the field's name can name other ids instead. Any other field is read from the
// attribute of its name; see ParseValue.
class Fields {
public:
    // `names` has one name for each field, separated by commas.
    template <class... Field>
    void Required(std::string_view names, Field&... fields) {
        (Require(TakeName(names), fields), ...);
    }
    template <class... Field>
    void Optional(std::string_view names, Field&... fields) {
        (Read(TakeName(names), fields), ...);
    }

    // An optional enum, by the names of its values.
    template <class Enum>
    void Choice(std::string_view name, Enum& field,
                std::initializer_list<std::pair<std::string_view, std::type_identity_t<Enum>>> choices) {
        const auto text = Attribute(name);
        if (!text) return;
        for (const auto& [word, value] : choices) {
            if (word != *text) continue;
            field = value;
            return;
        }
        throw EngineError("\"" + std::string(*text) + "\" is no choice for " + std::string(name));
    }

    // An optional point of a rectangle, as shares of its width and height: "top-left", "center", "bottom" and so on.
    void Alignment(std::string_view name, Vec2& field) {
        Choice(name, field,
               {{"top-left", {0, 1}},
                {"top", {0.5f, 1}},
                {"top-right", {1, 1}},
                {"left", {0, 0.5f}},
                {"center", {0.5f, 0.5f}},
                {"right", {1, 0.5f}},
                {"bottom-left", {0, 0}},
                {"bottom", {0.5f, 0}},
                {"bottom-right", {1, 0}}});
    }

    // Offers a method to the events at or below this node, which name it in the layout: <Button click="EventSell"/>.
    template <class Target, class Method>
    void Action(std::string_view name, Target* target, Method method) {
        Offer(name, Handler<>(target, method));
    }
    // Lets the attribute of this name connect an event to an offered action.
    virtual void Event(std::string_view name, Handlers<>& event) = 0;

protected:
    ~Fields() = default;

    virtual std::optional<std::string_view> Attribute(std::string_view name) = 0;
    virtual std::vector<Node*> Nodes(std::string_view name) = 0;
    virtual void Offer(std::string_view name, Handler<> action) = 0;

private:
    static std::string_view TakeName(std::string_view& names) {
        const size_t start = names.find_first_not_of(", ");
        const size_t end = std::min(names.find(',', start), names.size());
        return std::exchange(names, names.substr(end)).substr(start, end - start);
    }

    template <class Field>
    void Require(std::string_view name, Field& field) {
        if (!Read(name, field)) throw EngineError("the required field " + std::string(name) + " is not bound");
    }

    template <class T>
    static Ref<T> Target(std::string_view name, Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            const Ref<T> component = node.Get<T>();
            if (!component) throw EngineError("the node of " + std::string(name) + " has no " + TypeName(typeid(T)));
            return component;
        }
    }

    template <class T>
    bool Read(std::string_view name, Ref<T>& field) {
        const std::vector<Node*> nodes = Nodes(name);
        if (nodes.size() > 1) throw EngineError("several nodes have the id " + std::string(name));
        if (!nodes.empty()) field = Target<T>(name, *nodes.front());
        return !nodes.empty();
    }

    template <class T>
    bool Read(std::string_view name, std::vector<Ref<T>>& field) {
        field.clear();
        for (Node* node : Nodes(name)) field.push_back(Target<T>(name, *node));
        return !field.empty();
    }

    template <class Value>
    bool Read(std::string_view name, Value& field) {
        const auto text = Attribute(name);
        if (text) ParseValue(*text, field);
        return text.has_value();
    }
};

}  // namespace Engine
