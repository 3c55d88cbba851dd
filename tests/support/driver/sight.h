#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// What a player sees on the screen. Points are screen pixels from the top left, as in a screenshot.
namespace Testing {

using Engine::Node, Engine::Ref, Engine::Vec2;

// Between the driver's points and the engine's, which count from the lower left; it works both ways.
Vec2 FlipY(Vec2 point);

// A node in view.
struct Sighting {
    Ref<Node> node;
    // Its label's text on one line; empty without a label.
    std::string text;
    // The middle of what is seen of it.
    Vec2 point{0};
    // What lies over that point and would take a tap meant for it.
    Ref<Node> cover;
};

// Every label in view, in reading order.
std::vector<Sighting> SeeTexts();

// The nodes in view that a query names, in reading order:
//
//     PLAY            a label's whole text, or a node's name, id or component
//     Version:*       "*" stands for any characters
//     XShop/BUY       what lies at any depth below another
//     BUY#2           the second of them; covered ones count only if all are covered
std::vector<Sighting> See(std::string_view query);

// The same for all nodes, in view or not, active or not, in the order of the tree.
std::vector<Ref<Node>> FindNodes(std::string_view query);

// The one that a player would mean: the topmost that is not covered, or else the topmost.
const Sighting& Foremost(const std::vector<Sighting>& sightings);

// One line for each: its point, its text or path, and what covers it.
std::string Describe(const std::vector<Sighting>& sightings);

// One indented line for each active node from this one down: name, id, components, and place or "(out of view)".
std::string DescribeTree(const Node& node);

}  // namespace Testing
