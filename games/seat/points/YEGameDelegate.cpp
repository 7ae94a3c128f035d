/*
 * Emits the points game's delegate code from the shared template.
 */
#include "games/seat/points/YEGameDelegate.h"

#include "games/seat/GrabTableDelegate.inl"

template class GrabTableDelegate<PointsGame>;
