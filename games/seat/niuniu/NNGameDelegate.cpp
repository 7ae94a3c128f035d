/*
 * Emits niuniu's delegate code from the shared template, as the header's extern declaration
 * requires.
 */
#include "games/seat/niuniu/NNGameDelegate.h"

#include "games/seat/GrabTableDelegate.inl"

template class GrabTableDelegate<NiuniuGame>;
