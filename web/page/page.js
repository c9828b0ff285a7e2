// Starts the game on this page: reads the page's configuration (config.json beside the page: the
// game's settings, such as the reward backend's URL and pass phrase), then loads the game's
// module. Shows what it is doing until the game draws, and why when it cannot start.
(function () {
  "use strict";
  var status = document.getElementById("status");
  var canvas = document.getElementById("canvas");
  canvas.addEventListener("contextmenu", function (event) { event.preventDefault(); });

  function fail(text) {
    status.textContent = text;
    console.error(text);
  }

  // The saved game lives in this page's storage: ask the browser to keep it when space runs low
  // (it decides on its own, and says nothing either way).
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();

  function start(config) {
    window.Module = {
      canvas: canvas,
      squadronSettings: config.settings || {},
      print: function (text) { console.log(text); },
      // The game logs "[level] text" lines; each goes to the console at its level, and the
      // game's own fatal error ("[error] squadron: ...") is the player's to see too.
      printErr: function (text) {
        if (text.indexOf("[error] squadron: ") === 0) fail("The game stopped: " + text.slice(18));
        else if (text.indexOf("[error]") === 0) console.error(text);
        else if (text.indexOf("[warning]") === 0) console.warn(text);
        else console.info(text);
      },
      // The game's files arrive with their progress ("Downloading data... (3/7)"), then it runs.
      setStatus: function (text) {
        var progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
        status.textContent = !text ? "" : progress ? "Loading… " + Math.floor(100 * progress[1] / progress[2]) + "%" : "Loading…";
      },
      onAbort: function (reason) { fail("The game stopped: " + reason); },
      monitorRunDependencies: function () {},
    };
    var script = document.createElement("script");
    script.src = "squadron.js";
    script.onerror = function () { fail("The game could not be loaded (squadron.js)."); };
    document.body.appendChild(script);
  }

  fetch("config.json", {cache: "no-store"})
    .then(function (response) {
      if (!response.ok) throw new Error("config.json: HTTP " + response.status);
      return response.json();
    })
    .then(start, function (error) {
      fail("The page's configuration could not be read (" + error.message + ").");
    });
})();
