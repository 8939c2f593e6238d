// Opens the exported IFC files with web-ifc, a real IFC reader, and checks what a BIM viewer
// relies on: the spatial tree, the counts of storeys, walls and bars, the identifiers, the
// decoded texts and a non-empty mesh of every wall and bar inside the wall's bounding box.
// Usage: node check_ifc.js <cases.json written by marvok_ifc_reader_fixtures>
'use strict';

const fs = require('fs');
const path = require('path');

let WebIFC;
try {
    WebIFC = require('web-ifc');
} catch (e) {
    console.error('web-ifc is not installed: run "npm ci" in ' + __dirname +
                  ' (tools/test.sh does this; node and npm come from "tools/setup-debian.sh test").');
    process.exit(1);
}

const GUID = /^[0-3][0-9A-Za-z_$]{21}$/;
const failures = [];

function check(ok, what) {
    if (!ok) failures.push(what);
}

function near(actual, expected, tol, what) {
    check(Math.abs(actual - expected) <= tol, `${what}: ${actual} instead of ${expected} (±${tol})`);
}

function ids(api, model, type) {
    const v = api.GetLineIDsWithType(model, type);
    const out = [];
    for (let k = 0; k < v.size(); ++k) out.push(v.get(k));
    return out.sort((a, b) => a - b);
}

// Every rooted entity carries a distinct 22-character identifier of the IFC alphabet.
function checkGuids(api, model, name) {
    const all = api.GetAllLines(model);
    const seen = new Set();
    let count = 0;
    for (let k = 0; k < all.size(); ++k) {
        const line = api.GetLine(model, all.get(k));
        if (!line || !line.GlobalId) continue;
        const g = line.GlobalId.value;
        ++count;
        check(GUID.test(g), `${name}: GlobalId ${g} of #${all.get(k)} is not a compressed GUID`);
        check(!seen.has(g), `${name}: GlobalId ${g} is used twice`);
        seen.add(g);
    }
    return count;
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

function checkCase(api, dir, c) {
    const name = c.file;
    const model = api.OpenModel(new Uint8Array(fs.readFileSync(path.join(dir, name))));
    check(model >= 0, `${name}: web-ifc could not open the file`);
    check(api.GetModelSchema(model) === 'IFC4', `${name}: schema ${api.GetModelSchema(model)}`);

    const storeys = ids(api, model, WebIFC.IFCBUILDINGSTOREY);
    const walls = ids(api, model, WebIFC.IFCWALL);
    const bars = ids(api, model, WebIFC.IFCREINFORCINGBAR);
    check(storeys.length === c.storeys, `${name}: ${storeys.length} storeys, not ${c.storeys}`);
    check(walls.length === c.storeys, `${name}: ${walls.length} walls, not ${c.storeys}`);
    check(bars.length === c.bars, `${name}: ${bars.length} bars, not ${c.bars}`);
    const guids = checkGuids(api, model, name);

    // Texts come back decoded from their STEP escapes.
    const project = ids(api, model, WebIFC.IFCPROJECT);
    check(project.length === 1 && api.GetLine(model, project[0]).Name.value === c.project,
          `${name}: project name is not "${c.project}"`);
    storeys.forEach((id, i) => {
        const s = api.GetLine(model, id);
        check(s.Name.value === `Etaža ${i + 1}`, `${name}: storey ${i + 1} is "${s.Name.value}"`);
        near(s.Elevation.value, c.levels[i], 1e-5, `${name}: elevation of storey ${i + 1}`);
    });

    // Each wall part and each bar sits in exactly one storey.
    const contained = new Map();
    for (const rel of ids(api, model, WebIFC.IFCRELCONTAINEDINSPATIALSTRUCTURE)) {
        for (const e of api.GetLine(model, rel).RelatedElements)
            contained.set(e.value, (contained.get(e.value) || 0) + 1);
    }
    for (const id of walls.concat(bars))
        check(contained.get(id) === 1, `${name}: #${id} is contained ${contained.get(id) || 0} times`);

    const boxes = meshBoxes(api, model);
    for (const id of walls.concat(bars)) check(boxes.has(id), `${name}: #${id} has no mesh`);
    walls.forEach((id, i) => {
        const b = boxes.get(id);
        if (!b) return;
        const what = `${name}: wall of storey ${i + 1}`;
        near(b.min[0], 0, 1e-4, what + ' x min');
        near(b.max[0], c.Lw, 1e-4, what + ' x max');
        near(b.min[1], -c.Bw / 2, 1e-4, what + ' y min');
        near(b.max[1], c.Bw / 2, 1e-4, what + ' y max');
        near(b.min[2], c.levels[i], 1e-4, what + ' z min');
        near(b.max[2], c.levels[i + 1], 1e-4, what + ' z max');
    });
    const all = emptyBox();
    for (const b of boxes.values()) {
        grow(all, b.min);
        grow(all, b.max);
    }
    // The wall from the feet of the starter bars to the top; bars stay inside the concrete
    // except for the feet, which lie one bar radius around their axis.
    const tol = c.maxRadius + 1e-4;
    const hw = c.levels[c.levels.length - 1];
    near(all.min[0], 0, tol, `${name}: x min of all geometry`);
    near(all.max[0], c.Lw, tol, `${name}: x max of all geometry`);
    near(all.min[1], -c.Bw / 2, tol, `${name}: y min of all geometry`);
    near(all.max[1], c.Bw / 2, tol, `${name}: y max of all geometry`);
    near(all.min[2], -c.depth, tol, `${name}: z min of all geometry`);
    near(all.max[2], hw, tol, `${name}: z max of all geometry`);

    api.CloseModel(model);
    console.log(`${name}: ${storeys.length} storeys, ${walls.length} walls, ${bars.length} bars, ` +
                `${guids} identifiers, ${boxes.size} meshes, box ` +
                `[${all.min.map((v) => v.toFixed(4))}]..[${all.max.map((v) => v.toFixed(4))}]`);
}

async function main() {
    if (process.argv.length !== 3) {
        console.error('usage: node check_ifc.js <cases.json>');
        process.exit(2);
    }
    const casesFile = process.argv[2];
    const cases = JSON.parse(fs.readFileSync(casesFile, 'utf8'));
    const api = new WebIFC.IfcAPI();
    await api.Init();
    for (const c of cases) checkCase(api, path.dirname(casesFile), c);
    if (failures.length > 0) {
        for (const f of failures.slice(0, 50)) console.error('FAIL ' + f);
        console.error(`${failures.length} failures`);
        process.exit(1);
    }
    const pkg = path.join(path.dirname(require.resolve('web-ifc')), 'package.json');
    console.log(`web-ifc ${JSON.parse(fs.readFileSync(pkg, 'utf8')).version}: all checks passed`);
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
