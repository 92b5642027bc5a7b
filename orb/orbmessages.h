/*
 * Gives names to message numbers, so that code can raise them by meaning. Each number is the
 * module, 120, times 1000 plus the message's own number: 120015 is message 15. The groups follow
 * topics and the numbers within them are not sorted, so search the whole list before giving out a
 * new one.
 */
#pragma once

// The numbers of the request broker's messages (module 120, share/etc/message/120.message),
// named once.

namespace pim::orbmessages {

// Replies the server refused or could not carry out.
inline constexpr int badCredential = 120002;
inline constexpr int credentialExpired = 120003;
inline constexpr int badVerifier = 120004;
inline constexpr int verifierExpired = 120005;
inline constexpr int credentialTooWeak = 120006;
inline constexpr int unknownVerifierFlavor = 120007;
inline constexpr int credentialRefused = 120008;
inline constexpr int requestRejected = 120016;
inline constexpr int notCarriedOut = 120028;
inline constexpr int unknownReplyKind = 120035;

// Streams and messages.
inline constexpr int streamFull = 120023;
// Raised when copying a packed state into or out of another stream returns nonzero; the outer
// stream is then marked badData.
inline constexpr int packedStateNotCopied = 120025;
inline constexpr int noPackedSection = 120026;
inline constexpr int undecodable = 120036;
inline constexpr int serverInfo = 120037;
inline constexpr int otherProtocolVersion = 120038;
inline constexpr int replyIgnored = 120040;
// Takes two values, the bytes asked for and the limit. ORB_istream::admits raises it as a plain
// 120074, so the two must change together.
inline constexpr int lengthTooLong = 120074;
inline constexpr int replyTooLong = 120079;
// Takes the count received; ORB_istream::readCount also writes this number out.
inline constexpr int negativeCount = 120075;
// Raised as INTERNAL by ORB_Sequence with the index and the count, followed by an abort.
inline constexpr int indexOutOfRange = 120076;

// Requests, arguments and proxies.
inline constexpr int stateNotLoaded = 120010;
inline constexpr int argumentMissing = 120011;
inline constexpr int replyTimedOut = 120014;
// prepareLocalCall raises it with the OBID as text when no proxy is cached for the target.
inline constexpr int noSuchObject = 120015;
inline constexpr int deferredUnsupported = 120017;
inline constexpr int argumentsUndecodable = 120018;
inline constexpr int noConnection = 120020;
inline constexpr int factoryOfUnregisteredClass = 120032;
inline constexpr int objectArgumentMissing = 120039;
inline constexpr int noProxy = 120043;
inline constexpr int interfaceNotRegistered = 120044;
inline constexpr int noMethodIndex = 120045;
inline constexpr int noProxyFactory = 120046;
// Takes the interface's display name and the method signature, in that order.
inline constexpr int callFailed = 120048;
inline constexpr int callOnHostFailed = 120049;
inline constexpr int stateNotFetched = 120050;
inline constexpr int nameNotResolved = 120051;
inline constexpr int probeFailed = 120052;
inline constexpr int transferFailed = 120053;
inline constexpr int closedBeforeLastBlock = 120078;
inline constexpr int notSent = 120056;
inline constexpr int noReply = 120057;
inline constexpr int connectionLost = 120063;
inline constexpr int objectDeleted = 120064;

// Administration, implementations and connections.
inline constexpr int perMethodPolicy = 120012;
inline constexpr int connectionFailed = 120013;
inline constexpr int badBrokerIdentifier = 120019;
inline constexpr int noServer = 120033;
inline constexpr int noBrokerPort = 120041;
inline constexpr int brokerHostUnknown = 120042;
inline constexpr int noDatagramSocket = 120059;
inline constexpr int stillWaiting = 120060;
inline constexpr int replyArrived = 120061;
inline constexpr int badParameter = 120066;
inline constexpr int parameterUnreadable = 120067;
inline constexpr int parameterNotSet = 120068;
inline constexpr int unknownImplementation = 120070;
inline constexpr int brokerKnowsNoImplementation = 120071;
inline constexpr int brokerKnowsNoName = 120072;
inline constexpr int removalRefused = 120073;
inline constexpr int fixedHost = 120077;

}  // namespace pim::orbmessages
