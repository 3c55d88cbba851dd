#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {

struct NodePlan;

// A layout file, parsed once and instantiated often. docs/layouts.md describes the files.
class Template {
public:
    explicit Template(std::unique_ptr<const NodePlan> root);
    ~Template();

    // A live copy with the template's own local placement. Every field is set, and the copy has its name and parent,
    // before created and shown run inside this call. A fault in the layout throws EngineError with file and line.
    Ref<Node> Instantiate(Node* parent = nullptr, std::string_view name = {}) const;

    // Makes each child of the root a root of the world.
    void InstantiateAsScene() const;

    // Builds a copy and drops it without any notice, to find faults in the layout.
    void Check() const;

private:
    class Builder;

    std::unique_ptr<const NodePlan> mRoot;
};

using TemplatePtr = std::shared_ptr<const Template>;

// None when there is no such layout. A broken one throws EngineError with file and line.
TemplatePtr LoadTemplate(std::string_view path);

// Loads and instantiates; empty when there is no such layout.
Ref<Node> Instantiate(std::string_view path, Node* parent = nullptr);

// The paths of all layouts that can stand alone.
std::vector<std::string> AllTemplatePaths();

void ReleaseUnusedTemplates();

}  // namespace Engine
