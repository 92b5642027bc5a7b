/*
 * Gives each message number of the Tcl layer a name that C++ code can use when raising it. The
 * constants are grouped by subject and not sorted by number, so the last line of a group does not
 * show the highest number in use. All values are distinct, and must stay so: the compiler accepts
 * two names with one number, and both errors would then show the same text. A number changed here
 * must change in the message file too.
 */
#pragma once

// The numbers of the Tcl layer's messages (module 210, share/etc/message/210.message), named
// once.

namespace pim::tclmessages {

// Classes and objects.
inline constexpr int attributeUsage = 210001;
inline constexpr int badOptionList = 210010;
inline constexpr int deleteUsage = 210011;
inline constexpr int collectedNotDeletable = 210012;
inline constexpr int isAUsage = 210013;
inline constexpr int objTypeUsage = 210014;
inline constexpr int methodUsage = 210015;
inline constexpr int unqualifiedMethod = 210016;
inline constexpr int creatorUsage = 210017;
inline constexpr int constructorUsage = 210018;
inline constexpr int noScriptConstructor = 210019;
inline constexpr int noSuchClass = 210020;
inline constexpr int noSuchMember = 210021;
inline constexpr int memberUsage = 210022;
inline constexpr int wrongWordCount = 210023;
inline constexpr int malformedClass = 210024;
inline constexpr int classExists = 210025;
inline constexpr int noSuchSuperClass = 210026;
inline constexpr int twoProgramClasses = 210027;
// The sequence skips 210028 just before this. A gap here does not prove that a number is free, so
// look in the message file before taking one.
inline constexpr int infoUsage = 210029;
inline constexpr int promoteUsage = 210030;
inline constexpr int objectClassNotSuper = 210031;
inline constexpr int notSuperClass = 210032;
inline constexpr int differentProgramClasses = 210033;
inline constexpr int noProcedure = 210035;
// The text takes the name as its argument: raised with "module", it reads "There is no object
// named 'module'."
inline constexpr int noSuchObject = 210036;
inline constexpr int wrongClass = 210037;
inline constexpr int notOneCharacter = 210038;
// From here on the numbers leave the sequence: 210054 and 210150 stand before 210048.
inline constexpr int badValue = 210054;
inline constexpr int noSuchPage = 210150;
inline constexpr int tclError = 210048;
inline constexpr int newUsage = 210049;
inline constexpr int creatorPathUsage = 210051;
inline constexpr int pathOutsideParent = 210052;
inline constexpr int gcControlUsage = 210062;
inline constexpr int isCommandUsage = 210065;
inline constexpr int selfPromoterUsage = 210077;
inline constexpr int deletedByPromoter = 210190;
inline constexpr int ownSuperClass = 210089;
inline constexpr int malformedErrorStack = 210090;

// Enciphered scripts.
inline constexpr int evalEncryptedUsage = 210095;
inline constexpr int notEnciphered = 210096;

// Script extensions: text sections, containers, templates, configuration, paths, files,
// processes.
inline constexpr int dictionaryUsage = 210004;
inline constexpr int listUsage = 210005;
inline constexpr int listIndexOutOfRange = 210006;
inline constexpr int textSectionUsage = 210007;
// TextSection::pushIndent raises nothing itself and only returns -1 for such a column. With a
// prefix of four blanks, which ends before column 5, columns 1 to 4 are refused and 5 is accepted.
inline constexpr int indentLeftOfPrefix = 210008;
// TextSection::popIndent likewise only returns -1 when its stack is empty, and leaves the current
// indentation as it was.
inline constexpr int noPushedIndent = 210009;
inline constexpr int homePathUsage = 210039;
inline constexpr int notInHome = 210040;
inline constexpr int argsFileUsage = 210041;
inline constexpr int configurationUsage = 210042;
inline constexpr int badAccessMode = 210043;
inline constexpr int readOnlyVariable = 210044;
inline constexpr int notStorable = 210050;
inline constexpr int unknownConfigurationCommand = 210045;
inline constexpr int pathNameUsage = 210046;
inline constexpr int unknownPathNameCommand = 210047;
// TextSection::setTabWidth stores any width unchecked, and columnAfter takes a remainder by it, so
// a width of 0 has to be refused before it gets there.
inline constexpr int badTabWidth = 210053;
inline constexpr int configurationForeachUsage = 210055;
inline constexpr int saveUsage = 210056;
inline constexpr int configurationNotSaved = 210057;
inline constexpr int badContextWords = 210059;
inline constexpr int expandFileUsage = 210060;
inline constexpr int expandTextUsage = 210061;
inline constexpr int userEnvironmentUsage = 210063;
inline constexpr int environmentFileUnreadable = 210064;
inline constexpr int getUsage = 210066;
inline constexpr int versionInfoUsage = 210067;
inline constexpr int oddDictionaryContents = 210075;
inline constexpr int badSearchMode = 210076;
inline constexpr int messageUsage = 210088;
inline constexpr int commandFailed = 210091;
inline constexpr int noProgram = 210097;

// Platform extensions: registry, automation objects, shell links.
inline constexpr int registryUsage = 210068;
// These three numbers, 210098 to 210100, lie apart from the other registry messages, which run
// from 210068 to 210074.
inline constexpr int registrySubCommand = 210098;
inline constexpr int registryWordCount = 210099;
inline constexpr int registryKeyTooLong = 210100;
inline constexpr int registryGetUsage = 210069;
inline constexpr int registrySetUsage = 210070;
inline constexpr int registryCreateUsage = 210071;
inline constexpr int registryDeleteUsage = 210072;
inline constexpr int notARootKey = 210073;
inline constexpr int registryFailure = 210074;
inline constexpr int automationNewUsage = 210078;
inline constexpr int knownDispatchUsage = 210079;
inline constexpr int typeCountMismatch = 210080;
inline constexpr int typeNotPassable = 210081;
inline constexpr int automationNotCreated = 210082;
inline constexpr int automationCallFailed = 210083;
inline constexpr int automationResultUnconvertible = 210084;
inline constexpr int automationNoMember = 210085;
inline constexpr int automationPropertyNotSet = 210086;
inline constexpr int automationPropertyNotGot = 210087;
inline constexpr int shortcutNotSaved = 210094;
inline constexpr int shortcutUnreadable = 210180;

// Browsers: transfer sets and the list browser's sort.
inline constexpr int notPairs = 210400;
inline constexpr int badSortSpecification = 210401;
inline constexpr int badColumnOrder = 210402;
inline constexpr int badColumnSpecifierCount = 210403;
inline constexpr int badBrowsHeader = 210404;
inline constexpr int badColumnType = 210405;
inline constexpr int nonNumericComparison = 210406;

}  // namespace pim::tclmessages
