#include "repository/context/clcontextsubscriber.h"

#include "repository/context/clientcontext.h"

namespace pim {

ClContextSubscriber::~ClContextSubscriber()
{
    ClientContext::forgetSubscriber(this);
}

const std::type_info &ClContextSubscriber::typeInfo() const
{
    return typeid(*this);
}

void *ClContextSubscriber::castTo(const std::type_info &type)
{
    return type == typeid(ClContextSubscriber) ? this : RTTI::castTo(type);
}

}  // namespace pim
