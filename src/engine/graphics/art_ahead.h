#pragma once

#include "engine/scene/node.h"

namespace Engine {

// Art that is likely to be shown soon, such as the page behind a tab, for as long as the subtree lasts. While the
// screen shows all its own art and no raster is under way, the renderer has its workers make the pictures of this
// subtree, while it alone is hidden in a shown parent, at the sizes at which it is laid out, as if it were shown; and
// again after other art took their place, as far as the texture budget leaves room. That sends no notices and changes
// nothing in the tree. What the subtree only holds once it is shown is not made ahead.
void PrepareArtAhead(Node& root);

}  // namespace Engine
