"use strict";

const assert = require("node:assert/strict");
const { beforeEach, test } = require("node:test");
const { accountDocuments, call, clearFirestore, envelopeOf, publishRemoteSettings } = require("./support");

beforeEach(clearFirestore);

// The configuration of the tests: NOTIFICATION_TIME=43200, UPDATE_VERSION=120, UPDATE_SKIP=true.
const CONFIGURED = { notification_time: 43200, update_version: 120, update_skip: true };

async function remoteSettings(data = "") {
  const { status, body } = await call("getRemoteSettings", data);
  assert.equal(status, 200, JSON.stringify(body));
  assert.equal(body.result.success, true);
  const { success, ...values } = body.result;
  return values;
}

test("the remote settings come from the configuration, whatever the request carries, without an account", async () => {
  for (const data of [null, "", {}, envelopeOf({ deviceId: "device-1" }), "not an envelope"]) {
    assert.deepEqual(await remoteSettings(data), CONFIGURED);
  }
  assert.deepEqual(await accountDocuments(), []);
});

test("published remote settings replace the configured ones field by field, and malformed ones are ignored", async () => {
  const publications = [
    // published, served
    [{ update_version: 121 }, { ...CONFIGURED, update_version: 121 }],
    [{ update_version: 122, update_skip: false, notification_time: 3600 },
      { notification_time: 3600, update_version: 122, update_skip: false }],
    [{ update_version: -1, update_skip: "yes", notification_time: 604801 }, CONFIGURED],
    [{ update_version: "123", notification_time: 1.5, other: 7 }, CONFIGURED],
  ];
  for (const [published, served] of publications) {
    await publishRemoteSettings(published);
    assert.deepEqual(await remoteSettings(), served, JSON.stringify(published));
  }
});
