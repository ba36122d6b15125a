#pragma once
#include <functional>

#include "platform/tween/tweener.h"

namespace platform {

enum class IrisDirection { In, Out };  // In reveals the object, Out hides it

// The iris transition: a circle or square opening from (or closing to) the object's centre.
TweenId iris(Tweener& tweener, DisplayObject& target, Iris::Shape shape, IrisDirection direction, Millis duration,
             Easing easing = ease::quadOut, std::function<void()> onComplete = {});

}  // namespace platform
