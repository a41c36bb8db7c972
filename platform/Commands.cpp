/*
 * Default answers of a command target that handles nothing itself.
 */
#include "Commands.h"

bool TCommandTarget::EvCommand(unsigned) { return false; }

bool TCommandTarget::HasCommand(unsigned) const { return false; }

bool TCommandTarget::EvCommandEnable(TCommandEnabler&) { return false; }
