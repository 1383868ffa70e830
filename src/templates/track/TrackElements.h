#pragma once

namespace qv {

class Node;
struct Place;

// Gives a level scene its `Elements`: the templates with their colliders, markers and inner pads. ElementLooks.h
// dresses them.
void AddTrackElements(Node& scene, const Place& place);

}  // namespace qv
