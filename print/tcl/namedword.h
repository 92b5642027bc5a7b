#pragma once

// The word of a member that names one of a fixed list of values: its index, exactly as
// written (case counts), or 210054 with the word and the accepted names.
//
//     constexpr const char *sides[] = {"TOP", "BOTTOM", "LEFT", "RIGHT"};
//     {"infoBoxLocation", attributeMember<C, &C::infoBoxLocation, &C::setInfoBoxLocation, NamedWord<sides>>}

#include "foundation/exceptionhandler.h"
#include "tclobj/tclmessages.h"

#include <cstring>
#include <iterator>

namespace pim {

template <const auto &names> struct NamedWord {
    using Value = int;
    static bool read(const char *word, int &value)
    {
        for (int index = 0; index < int(std::size(names)); ++index)
            if (std::strcmp(word, names[index]) == 0) {
                value = index;
                return true;
            }
        String accepted;
        for (const char *name : names) accepted += String(accepted.isEmpty() ? "" : ", ") + name;
        ExceptionHandler::current()->raise(ERROR, tclmessages::badValue) << word << accepted;
        return false;
    }
};

}  // namespace pim
