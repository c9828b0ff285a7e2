"use strict";

const assert = require("node:assert/strict");
const { beforeEach, test } = require("node:test");
const { accountDocuments, call, clearFirestore, envelopeOf } = require("./support");

beforeEach(clearFirestore);

test("the remote settings come from the configuration, whatever the request carries, without an account", async () => {
  for (const data of [null, "", {}, envelopeOf({ deviceId: "device-1" }), "not an envelope"]) {
    const { status, body } = await call("getRemoteSettings", data);
    assert.equal(status, 200, JSON.stringify(body));
    assert.deepEqual(body.result, { success: true, notification_time: 43200, update_version: 120, update_skip: true });
  }
  assert.deepEqual(await accountDocuments(), []);
});
