#pragma once

// The texts the toolkit shows, from its message file; numbers are entries of module 204.

#include "foundation/text/string.h"

#include <initializer_list>

namespace pim {

class GuiTexts {
public:
    enum Entry {
        NO_MAIN_WINDOW = 1,
        EXITING_CAPTION = 2,
        ERROR_CAPTION = 3,
        UNCONVERTIBLE_KEY = 100,
        // dialogs, their buttons and the choosers
        OK_LABEL = 300,
        CANCEL_LABEL = 301,
        HELP_LABEL = 302,
        YES_LABEL = 303,
        NO_LABEL = 304,
        SPLASH_CAPTION = 305,
        PRINT_CAPTION = 306,
        PRINTER_GROUP = 307,
        PRINTER_NAME = 308,
        PRINTER_STATUS = 309,
        PRINTER_TYPE = 310,
        PRINTER_WHERE = 311,
        PRINTER_COMMENT = 312,
        PAPER_GROUP = 313,
        PAPER_SIZE = 314,
        PRINTER_READY = 315,
        PRINTER_BUSY = 316,
        PRINTER_STOPPED = 317,
        NO_PRINTER = 318,
        // the notebook dialog's row
        APPLY_LABEL = 330,
        // send between processes
        SEND_NO_UNIQUE_NAME = 600,
        SEND_NO_APPLICATION = 601,
        SEND_BAD_OPTION = 602,
        SEND_USAGE = 603,
        SEND_NO_REGISTRY = 604,
        SEND_UNREADABLE_REGISTRY = 605,
        SEND_NAME_USAGE = 606,
        SEND_NO_REPLY = 607,
        SEND_FAILED = 608,
        // process runners and terminals
        START_ERROR = 650,
        NOT_EXECUTED = 651,
        PROMPT_PREVENT_REUSE = 652,
        PROMPT_ALLOW_REUSE = 653,
        TERMINAL_CAPTION = 654
    };

    static String text(int entry);
    // The text with its placeholders filled by the arguments in order.
    static String text(int entry, std::initializer_list<String> arguments);
};

}  // namespace pim
