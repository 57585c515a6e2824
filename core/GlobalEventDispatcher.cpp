/*
 * Holds the dispatcher in a function-local static, so concurrent first calls still construct just
 * one.
 */
#include "core/GlobalEventDispatcher.h"

namespace Core {

Events::EventDispatcher& GlobalEventDispatcher() {
    static Events::EventDispatcher dispatcher;
    return dispatcher;
}

}  // namespace Core
