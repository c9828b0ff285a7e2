"use strict";

// What a caller learns when a call fails. A refusal (an HttpsError: 400, 401, 409 or 429 with its
// reason) passes unchanged. Firestore's own failures become the refusal or outage they stand for:
// a transaction that kept losing its race after the client library's retries is "aborted" (409,
// try again), never a 500. Anything else is logged here in full and answered as a bare internal
// error, so no stack, path or library message reaches the caller.

const { HttpsError } = require("firebase-functions/v2/https");
const logger = require("firebase-functions/logger");

// gRPC status codes of the Firestore client library's errors.
const GRPC = Object.freeze({ DEADLINE_EXCEEDED: 4, RESOURCE_EXHAUSTED: 8, ABORTED: 10, UNAVAILABLE: 14 });

function publicError(name, error) {
  if (error instanceof HttpsError) return error;
  switch (error?.code) {
    case GRPC.ABORTED:
      logger.warn(`${name}: a transaction lost its race on every attempt`, { reason: String(error.message) });
      return new HttpsError("aborted", "another call changed this account at the same time; try again");
    case GRPC.RESOURCE_EXHAUSTED:
      logger.warn(`${name}: Firestore is over its quota`, { reason: String(error.message) });
      return new HttpsError("resource-exhausted", "the backend is busy; try again later");
    case GRPC.UNAVAILABLE:
    case GRPC.DEADLINE_EXCEEDED:
      logger.warn(`${name}: Firestore did not answer`, { reason: String(error.message) });
      return new HttpsError("unavailable", "the backend is unavailable for a moment; try again later");
    default:
      logger.error(`${name}: failed`, { error: error instanceof Error ? error.stack : String(error) });
      return new HttpsError("internal", "the backend could not answer this call; try again later");
  }
}

// The handler with every failure turned into what its caller may learn; `name` labels the logs.
function answering(name, handler) {
  return async (...args) => {
    try {
      return await handler(...args);
    } catch (error) {
      throw publicError(name, error);
    }
  };
}

module.exports = { answering, publicError };
