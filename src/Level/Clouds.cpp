/*
 * Sets the draw layer and base offset, then adds the single cloud layer as a child.
 */
#include "Level/Clouds.h"

#include "Level/CloudsParallaxLayer.h"

namespace qm {

Clouds::Clouds() : ParallaxBackground("Clouds") {
    set_layer(kLayer);
    set_scroll_base_offset(kOffset);
    layer_ = add_child(std::make_unique<CloudsParallaxLayer>());
}

}  // namespace qm
