// Opens the IFC model of a building with web-ifc and checks what a BIM coordinator relies on
// when walls from many project files meet in one model: no identifier twice, the storeys shared
// by level, every wall part and every bar of each wall at the wall's plan position, every bar
// marked with its wall's label and tied to the wall part it reinforces.
// Usage: node check_building.js <building.json written by marvok_ifc_reader_fixtures>
'use strict';

const fs = require('fs');
const path = require('path');
const {requireWebIfc, finish, ids, val, emptyBox, grow, meshBoxes, relatedBy} = require('./reader_common');

const WebIFC = requireWebIfc();
const failures = [];

function check(ok, what) {
    if (!ok) failures.push(what);
}

function near(actual, expected, tol, what) {
    check(Math.abs(actual - expected) <= tol, `${what}: ${actual} instead of ${expected} (±${tol})`);
}

// The plan box of a wall of length Lw and thickness Bw starting at (X, Y) in direction `angle`.
function planBox(w) {
    const a = w.angle * Math.PI / 180;
    const c = Math.cos(a), s = Math.sin(a);
    const box = emptyBox();
    for (const x of [0, w.Lw])
        for (const y of [-w.Bw / 2, w.Bw / 2]) grow(box, [w.X + c * x - s * y, w.Y + s * x + c * y, 0]);
    return box;
}

function union(boxes) {
    const all = emptyBox();
    for (const b of boxes) {
        grow(all, b.min);
        grow(all, b.max);
    }
    return all;
}

function checkWall(api, model, c, w, parts, bars, boxes, wallOfBar, storeyOf) {
    const name = `${c.file}: ${w.label}`;
    check(parts.length === w.storeys, `${name}: ${parts.length} wall parts, not ${w.storeys}`);
    check(bars.length === w.bars, `${name}: ${bars.length} bars, not ${w.bars}`);
    // Wall parts fill the wall's plan rectangle from the foundation to the top.
    const plan = planBox(w);
    const concrete = union(parts.map((id) => boxes.get(id)).filter((b) => b));
    const top = w.levels[w.levels.length - 1];
    for (let a = 0; a < 2; ++a) {
        near(concrete.min[a], plan.min[a], 1e-3, `${name}: wall min of axis ${a}`);
        near(concrete.max[a], plan.max[a], 1e-3, `${name}: wall max of axis ${a}`);
    }
    near(concrete.min[2], 0, 1e-4, `${name}: wall bottom`);
    near(concrete.max[2], top, 1e-4, `${name}: wall top`);
    // The bars lie in that rectangle too, one radius around; the feet of the starter bars reach
    // across the wall into the foundation.
    const steel = union(bars.map((id) => boxes.get(id)).filter((b) => b));
    const tol = Math.max(0, w.footReach - w.Bw / 2) + w.maxRadius + 1e-3;
    for (let a = 0; a < 2; ++a) {
        check(steel.min[a] >= plan.min[a] - tol && steel.max[a] <= plan.max[a] + tol,
              `${name}: bars [${steel.min[a]}, ${steel.max[a]}] outside the wall's ` +
              `[${plan.min[a]}, ${plan.max[a]}] along axis ${a}`);
    }
    const radius = w.maxRadius + 1e-3;
    near(steel.min[2], -w.depth, radius, `${name}: bottom of the starter bars`);
    check(steel.max[2] <= top + radius, `${name}: bars above the top`);
    // Each bar is marked with the wall's label and tied to one of the wall's parts.
    const own = new Set(parts);
    for (const id of bars) {
        const tied = wallOfBar.get(id) || [];
        check(tied.length === 1 && own.has(tied[0]),
              `${name}: bar #${id} is tied to ${JSON.stringify(tied)}`);
    }
    // Each part stands in the storey at its base level.
    parts.forEach((id, i) => {
        const storey = storeyOf.get(id) || [];
        check(storey.length === 1, `${name}: part ${i + 1} is contained ${storey.length} times`);
        if (storey.length === 1)
            near(val(api.GetLine(model, storey[0]).Elevation), w.levels[i], 0.01 + 1e-6,
                 `${name}: storey of part ${i + 1}`);
    });
}

async function main() {
    if (process.argv.length !== 3) {
        console.error('usage: node check_building.js <building.json>');
        process.exit(2);
    }
    const c = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
    const api = new WebIFC.IfcAPI();
    await api.Init();
    const file = path.join(path.dirname(process.argv[2]), c.file);
    const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)));
    check(api.GetModelSchema(model) === 'IFC4', `${c.file}: schema ${api.GetModelSchema(model)}`);

    // No identifier twice, across all walls.
    const seen = new Set();
    const all = api.GetAllLines(model);
    for (let k = 0; k < all.size(); ++k) {
        const line = api.GetLine(model, all.get(k));
        if (!line || !line.GlobalId) continue;
        check(!seen.has(line.GlobalId.value), `${c.file}: GlobalId ${line.GlobalId.value} twice`);
        seen.add(line.GlobalId.value);
    }
    check(ids(api, model, WebIFC.IFCPROJECT).length === 1, `${c.file}: not one project`);
    check(ids(api, model, WebIFC.IFCBUILDING).length === 1, `${c.file}: not one building`);
    const storeys = ids(api, model, WebIFC.IFCBUILDINGSTOREY);
    check(storeys.length === c.storeys, `${c.file}: ${storeys.length} storeys, not ${c.storeys}`);
    storeys.forEach((id, i) =>
        near(val(api.GetLine(model, id).Elevation), c.levels[i], 1e-5, `${c.file}: storey ${i + 1}`));

    const walls = ids(api, model, WebIFC.IFCWALL);
    const bars = ids(api, model, WebIFC.IFCREINFORCINGBAR);
    const boxes = meshBoxes(api, model);
    const wallOfBar = new Map();
    for (const [wall, objects] of relatedBy(api, model, WebIFC.IFCRELASSIGNSTOPRODUCT,
                                            'RelatedObjects', 'RelatingProduct'))
        for (const o of objects) wallOfBar.set(o, (wallOfBar.get(o) || []).concat([wall]));
    const storeyOf = new Map();
    for (const [storey, objects] of relatedBy(api, model, WebIFC.IFCRELCONTAINEDINSPATIALSTRUCTURE,
                                              'RelatedElements', 'RelatingStructure'))
        for (const o of objects) storeyOf.set(o, (storeyOf.get(o) || []).concat([storey]));
    let total = 0;
    for (const w of c.walls) {
        const parts = walls.filter((id) => val(api.GetLine(model, id).Tag) === w.label);
        const own = bars.filter((id) => val(api.GetLine(model, id).Name).startsWith(w.label + ' Poz '));
        checkWall(api, model, c, w, parts, own, boxes, wallOfBar, storeyOf);
        total += own.length;
    }
    check(total === bars.length, `${c.file}: ${bars.length - total} bars without a wall's mark`);
    api.CloseModel(model);
    finish(failures, `${c.file}: ${c.walls.length} walls, ${storeys.length} storeys, ` +
                     `${bars.length} bars, ${seen.size} identifiers`);
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
