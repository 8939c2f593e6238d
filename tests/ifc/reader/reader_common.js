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

function ids(api, model, type) {
    const v = api.GetLineIDsWithType(model, type);
    const out = [];
    for (let k = 0; k < v.size(); ++k) out.push(v.get(k));
    return out.sort((a, b) => a - b);
}

// The value of an attribute that web-ifc hands out wrapped, or null.
function val(attr) {
    return attr === null || attr === undefined ? null : attr.value;
}

function emptyBox() {
    return {min: [Infinity, Infinity, Infinity], max: [-Infinity, -Infinity, -Infinity]};
}

function grow(box, p) {
    for (let a = 0; a < 3; ++a) {
        box.min[a] = Math.min(box.min[a], p[a]);
        box.max[a] = Math.max(box.max[a], p[a]);
    }
}

// Bounding boxes of the meshes by element, in the file's own Z-up coordinates. web-ifc hands
// out meshes in a Y-up frame, (x, y, z) of the file becoming (x, z, -y).
function meshBoxes(api, model) {
    const boxes = new Map();
    api.StreamAllMeshes(model, (mesh) => {
        const box = boxes.get(mesh.expressID) || emptyBox();
        for (let g = 0; g < mesh.geometries.size(); ++g) {
            const placed = mesh.geometries.get(g);
            const geom = api.GetGeometry(model, placed.geometryExpressID);
            const v = api.GetVertexArray(geom.GetVertexData(), geom.GetVertexDataSize());
            const triangles = geom.GetIndexDataSize() / 3;
            const m = placed.flatTransformation;
            for (let k = 0; triangles > 0 && k < v.length; k += 6) {
                const x = v[k], y = v[k + 1], z = v[k + 2];
                const up = [m[0] * x + m[4] * y + m[8] * z + m[12],
                            m[1] * x + m[5] * y + m[9] * z + m[13],
                            m[2] * x + m[6] * y + m[10] * z + m[14]];
                grow(box, [up[0], -up[2], up[1]]);
            }
            geom.delete();
        }
        if (box.min[0] <= box.max[0]) boxes.set(mesh.expressID, box);
    });
    return boxes;
}

// The objects of each relation of `type` by the entity on its relating side.
function relatedBy(api, model, type, objects, relating) {
    const out = new Map();
    for (const rel of ids(api, model, type)) {
        const line = api.GetLine(model, rel);
        const key = line[relating].value;
        if (!out.has(key)) out.set(key, []);
        out.get(key).push(...line[objects].map((h) => h.value));
    }
    return out;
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

module.exports = {requireWebIfc, finish, ids, val, emptyBox, grow, meshBoxes, relatedBy};
