#pragma once

// The numbers of the report query language's messages (module 150,
// share/etc/message/150.message), named once.

namespace pim::querymessages {

// Internal faults of a condition tree.
inline constexpr int unknownNode = 150001;
inline constexpr int unknownComparison = 150002;
inline constexpr int unknownLogicalOperator = 150003;

// Syntax of conditions: syntaxError carries the text of one of the reasons after it.
inline constexpr int syntaxError = 150004;
inline constexpr int unexpectedText = 150005;
inline constexpr int closingParenthesisExpected = 150006;
inline constexpr int comparisonExpected = 150007;
inline constexpr int operatorExpected = 150008;
inline constexpr int valueExpected = 150009;
inline constexpr int unterminatedText = 150010;
inline constexpr int notAnOperator = 150011;

// Query objects.
inline constexpr int newUsage = 150013;
inline constexpr int hashUsage = 150014;
inline constexpr int alreadyIndexed = 150015;
inline constexpr int contentsUsage = 150016;
inline constexpr int hashedOnUsage = 150017;

// Limits and deleted objects.
inline constexpr int objectDeleted = 150018;
inline constexpr int pathsTooDeep = 150019;
inline constexpr int conditionTooDeep = 150020;

}  // namespace pim::querymessages
