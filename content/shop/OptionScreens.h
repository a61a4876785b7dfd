#pragma once

namespace eng {
class Transform;
class World;
}  // namespace eng

namespace content {

// The options, its cloud wait notice, the rating request and the quit question, hidden,
// under the popup layer; and the store-link service with the build's links.
void BuildOptionPopups(eng::World& world, eng::Transform& popups);

}  // namespace content
