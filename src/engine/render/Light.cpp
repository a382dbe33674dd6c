/*
 * Registers the light component and holds the list that enabled lights join.
 */
#include "engine/render/Light.h"

REGISTER_COMPONENT(Light)

LiveList<Light>& Light::All() {
    static LiveList<Light> all;
    return all;
}
