// The node types of the engine itself that layouts can name (the widget library registers its own).
#pragma once

#include <functional>
#include <string>

#include "engine/loader/LayoutLoader.h"

namespace engine {

void registerBuiltinNodeTypes(const std::function<void(const std::string&, LayoutLoader::NodeFactory)>& add);

}  // namespace engine
