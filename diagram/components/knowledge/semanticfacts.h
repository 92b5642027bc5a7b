#pragma once

// The knowledge base as the facts of the semantic type database (repository context): made and
// installed when the program starts.

#include "repository/context/semantic/componentfacts.h"

namespace pim {

ComponentFacts &knowledgeBaseFacts();

}  // namespace pim
