/*
 * Turns the short name in a test row into a token object, so that one table can mix all kinds
 * behind the LabToken interface. The name is split at its first colon into a kind, which picks the
 * class, and an argument, which is passed to the constructor where the class takes one. The caller
 * owns the result.
 */
#pragma once

// Every kind of label token by a short name, for tables of cases: "ident" (the default
// delimiters), "ident:<delimiters>", "number", "punct:<c>", "constraint:<keyword>", "cond",
// "event:<multiLine>", "action:<multiLine>", "send:<multiLine>", "actionlist:<multiLine>",
// "predguard", "seqexpr".

#include "diagram/components/knowledge/syntax/actionlisttoken.h"
#include "diagram/components/knowledge/syntax/actiontoken.h"
#include "diagram/components/knowledge/syntax/condtoken.h"
#include "diagram/components/knowledge/syntax/evacttoken.h"
#include "diagram/components/knowledge/syntax/labconstraint.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labnumber.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/knowledge/syntax/predguardtoken.h"
#include "diagram/components/knowledge/syntax/sendtoken.h"
#include "diagram/components/knowledge/syntax/seqexprtoken.h"

#include <memory>
#include <string>

namespace pim {

inline std::unique_ptr<LabToken> makeToken(const std::string &name, int skipBlanks)
{
    // Only the first colon splits, so delimiters may contain one: "ident::()" is the kind "ident"
    // with the argument ":()".
    const std::size_t colon = name.find(':');
    const std::string kind = name.substr(0, colon);
    const std::string argument = colon == std::string::npos ? "" : name.substr(colon + 1);
    const int multiLine = argument == "1" ? 1 : 0;
    // Tested by the colon and not by an empty argument: "ident" takes the default delimiters,
    // whereas "ident:" passes an empty set of them.
    if (kind == "ident" && colon == std::string::npos) return std::make_unique<LabIdent>(skipBlanks);
    if (kind == "ident") return std::make_unique<LabIdent>(skipBlanks, String(argument.c_str()));
    if (kind == "number") return std::make_unique<LabNumber>();
    // Only the first character counts; "punct:" without one asks for the zero character.
    if (kind == "punct") return std::make_unique<LabPunctuation>(skipBlanks, argument.empty() ? '\0' : argument[0]);
    if (kind == "constraint") return std::make_unique<LabConstraint>(skipBlanks, String(argument.c_str()));
    if (kind == "cond") return std::make_unique<CondToken>(skipBlanks);
    if (kind == "event") return std::make_unique<EvActToken>(skipBlanks, multiLine);
    if (kind == "action") return std::make_unique<ActionToken>(skipBlanks, multiLine);
    if (kind == "send") return std::make_unique<SendToken>(skipBlanks, multiLine);
    if (kind == "actionlist") return std::make_unique<ActionListToken>(skipBlanks, multiLine);
    if (kind == "predguard") return std::make_unique<PredGuardToken>(skipBlanks);
    // Reached by "seqexpr" and by any kind not compared above, so a new kind needs its own line
    // before this one.
    return std::make_unique<SeqExprToken>(skipBlanks);
}

}  // namespace pim
