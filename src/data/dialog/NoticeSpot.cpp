/*
 * Registers the marker component that UIDialog searches for among shown widgets.
 */
#include "data/dialog/NoticeSpot.h"

REGISTER_COMPONENT(NoticeSpot)
