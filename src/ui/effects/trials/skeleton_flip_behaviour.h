#pragma once

// What a clip of a time line says about mirroring a skeleton.
struct SkeletonFlipBehaviour {
    bool flipX = false;
    bool flipY = false;
};
