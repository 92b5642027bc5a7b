#include "repository/content/levelpath.h"

#include "foundation/exceptionhandler.h"

#include <utility>

namespace pim {

LevelPath::LevelPath(std::vector<String> positions) : positions_(std::move(positions))
{
    if (positions_.size() > static_cast<std::size_t>(deepest)) positions_.resize(deepest);
}

String LevelPath::at(int position) const
{
    return position >= 1 && position <= depth() ? positions_[position - 1] : String();
}

int LevelPath::changeAt(int position, const String &name)
{
    if (position < 1 || position > depth()) {
        ExceptionHandler::current()->raise(ERROR, 115009) << position;
        return -1;
    }
    positions_[position - 1] = name;
    return 0;
}

}  // namespace pim
