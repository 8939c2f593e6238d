// What the reader checks share: loading web-ifc and reporting the outcome.
'use strict';

const fs = require('fs');
const path = require('path');

// The web-ifc package pinned by package-lock.json, or a message that says how to install it.
function requireWebIfc() {
    try {
        return require('web-ifc');
    } catch (e) {
        console.error('web-ifc is not installed: run "npm ci" in ' + __dirname +
                      ' (tools/test.sh does this; node and npm come from "tools/setup-debian.sh test").');
        process.exit(1);
    }
}

function webIfcVersion() {
    const pkg = path.join(path.dirname(require.resolve('web-ifc')), 'package.json');
    return JSON.parse(fs.readFileSync(pkg, 'utf8')).version;
}

// Prints the failures (the first 50) and exits non-zero, or prints that all checks passed.
function finish(failures, summary) {
    if (failures.length > 0) {
        for (const f of failures.slice(0, 50)) console.error('FAIL ' + f);
        console.error(`${failures.length} failures`);
        process.exit(1);
    }
    console.log(`web-ifc ${webIfcVersion()}: ${summary}; all checks passed`);
}

module.exports = {requireWebIfc, finish};
