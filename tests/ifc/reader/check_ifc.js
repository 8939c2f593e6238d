// Opens the exported IFC files with web-ifc, a real IFC reader, and checks what a BIM viewer and
// a BIM coordinator rely on: the spatial tree, the counts of storeys, walls and bars, the
// identifiers, the decoded texts, a non-empty mesh of every wall and bar inside the wall's
// bounding box in the 'Body' subcontext, and the bar types, materials, properties, quantities
// and groups against the bar schedule.
// Usage: node check_ifc.js <cases.json written by marvok_ifc_reader_fixtures>
'use strict';

const fs = require('fs');
const path = require('path');
const {requireWebIfc, finish, ids, val, emptyBox, grow, meshBoxes, relatedBy} = require('./reader_common');

const WebIFC = requireWebIfc();
const GUID = /^[0-3][0-9A-Za-z_$]{21}$/;
const STEEL_DENSITY = 7850; // kg/m3
const failures = [];

function check(ok, what) {
    if (!ok) failures.push(what);
}

function near(actual, expected, tol, what) {
    check(Math.abs(actual - expected) <= tol, `${what}: ${actual} instead of ${expected} (±${tol})`);
}

// Every rooted entity carries a distinct 22-character identifier of the IFC alphabet.
function checkGuids(api, model, name) {
    const all = api.GetAllLines(model);
    const seen = new Set();
    for (let k = 0; k < all.size(); ++k) {
        const line = api.GetLine(model, all.get(k));
        if (!line || !line.GlobalId) continue;
        const g = line.GlobalId.value;
        check(GUID.test(g), `${name}: GlobalId ${g} of #${all.get(k)} is not a compressed GUID`);
        check(!seen.has(g), `${name}: GlobalId ${g} is used twice`);
        seen.add(g);
    }
    return seen;
}

// The reverse: the relating entities of each object.
function relatingOf(related) {
    const out = new Map();
    for (const [key, objects] of related)
        for (const o of objects) out.set(o, (out.get(o) || []).concat([key]));
    return out;
}

// A quantity set or property set as a map from name to value.
function namedValues(api, model, setId) {
    const set = api.GetLine(model, setId);
    const out = new Map();
    for (const h of set.Quantities || set.HasProperties || []) {
        const q = api.GetLine(model, h.value);
        const key = Object.keys(q).find((k) => k.endsWith('Value') && q[k] !== null);
        out.set(q.Name.value, val(q[key]));
    }
    return {name: val(set.Name), values: out};
}

// The sets of an object (from IfcRelDefinesByProperties) or of a type (HasPropertySets), by name.
function setsByName(api, model, setIds) {
    const out = new Map();
    for (const id of setIds || []) {
        const s = namedValues(api, model, id);
        check(!out.has(s.name), `set ${s.name} given twice to one object`);
        out.set(s.name, s.values);
    }
    return out;
}

function checkTree(api, model, c, walls, bars, storeys) {
    const name = c.file;
    // Texts come back decoded from their STEP escapes, every character as it was entered.
    const project = ids(api, model, WebIFC.IFCPROJECT);
    check(project.length === 1 && val(api.GetLine(model, project[0]).Name) === c.project,
          `${name}: project name is not ${JSON.stringify(c.project)}`);
    const building = ids(api, model, WebIFC.IFCBUILDING);
    check(building.length === 1 && val(api.GetLine(model, building[0]).Name) === c.building,
          `${name}: building name is not ${JSON.stringify(c.building)}`);
    // The owning person is the designer, given and family name apart; the organisation is the
    // designer's office, which the project does not name.
    const person = ids(api, model, WebIFC.IFCPERSON).map((id) => {
        const p = api.GetLine(model, id);
        return [val(p.FamilyName), val(p.GivenName) || ''];
    });
    check(person.length === 1 && person[0][0] === c.family && person[0][1] === c.given,
          `${name}: designer is ${JSON.stringify(person)}, not ${JSON.stringify([c.family, c.given])}`);
    const history = ids(api, model, WebIFC.IFCOWNERHISTORY).map((id) => api.GetLine(model, id));
    const user = history.length === 1 ? api.GetLine(model, history[0].OwningUser.value) : null;
    const office = user ? val(api.GetLine(model, user.TheOrganization.value).Name) : null;
    check(office === '', `${name}: the owner's organisation is ${JSON.stringify(office)}`);
    const fileName = api.GetHeaderLine(model, WebIFC.FILE_NAME).arguments[0].value;
    check(fileName === c.label + '.ifc', `${name}: FILE_NAME ${JSON.stringify(fileName)}`);
    storeys.forEach((id, i) => {
        const s = api.GetLine(model, id);
        check(val(s.Name) === `Etaža ${i + 1}`, `${name}: storey ${i + 1} is "${val(s.Name)}"`);
        near(val(s.Elevation), c.levels[i], 1e-5, `${name}: elevation of storey ${i + 1}`);
    });
    walls.forEach((id, i) => {
        const w = api.GetLine(model, id);
        check(val(w.Name) === `${c.label}-E${i + 1}` && val(w.Tag) === c.label,
              `${name}: wall ${i + 1} is ${JSON.stringify([val(w.Name), val(w.Tag)])}`);
    });

    // Each wall part and each bar sits in exactly one storey.
    const contained = relatingOf(relatedBy(api, model, WebIFC.IFCRELCONTAINEDINSPATIALSTRUCTURE,
                                           'RelatedElements', 'RelatingStructure'));
    for (const id of walls.concat(bars))
        check((contained.get(id) || []).length === 1,
              `${name}: #${id} is contained ${(contained.get(id) || []).length} times`);
}

// Every representation lies in the 'Body' subcontext of the 3D model context.
function checkContexts(api, model, name) {
    for (const id of ids(api, model, WebIFC.IFCSHAPEREPRESENTATION)) {
        const rep = api.GetLine(model, id);
        const ctx = api.GetLine(model, rep.ContextOfItems.value);
        const ok = ctx.type === WebIFC.IFCGEOMETRICREPRESENTATIONSUBCONTEXT &&
                   val(ctx.ContextIdentifier) === 'Body' && val(ctx.ContextType) === 'Model' &&
                   val(api.GetLine(model, ctx.ParentContext.value).ContextType) === 'Model';
        check(ok, `${name}: representation #${id} is not in the 'Body' subcontext`);
        if (!ok) return;
    }
}

// Concrete: material, strength class, cover and the base quantities of each storey's wall part.
function checkWalls(api, model, c, walls) {
    const name = c.file;
    const materials = relatingOf(relatedBy(api, model, WebIFC.IFCRELASSOCIATESMATERIAL,
                                           'RelatedObjects', 'RelatingMaterial'));
    const sets = relatingOf(relatedBy(api, model, WebIFC.IFCRELDEFINESBYPROPERTIES,
                                      'RelatedObjects', 'RelatingPropertyDefinition'));
    let volume = 0;
    walls.forEach((id, i) => {
        const what = `${name}: wall of storey ${i + 1}`;
        const mat = (materials.get(id) || []).map((m) => api.GetLine(model, m));
        check(mat.length === 1 && val(mat[0].Name) === c.concrete && val(mat[0].Category) === 'concrete',
              `${what}: material is not ${c.concrete}`);
        const s = setsByName(api, model, sets.get(id));
        const concrete = s.get('Pset_ConcreteElementGeneral');
        check(concrete && concrete.get('StrengthClass') === c.concrete &&
              concrete.get('ReinforcementStrengthClass') === c.steel,
              `${what}: Pset_ConcreteElementGeneral does not hold ${c.concrete} and ${c.steel}`);
        if (concrete) near(concrete.get('ConcreteCover'), c.cover, 1e-5, `${what}: cover`);
        check(s.get('Pset_WallCommon') && s.get('Pset_WallCommon').get('LoadBearing') === true,
              `${what}: not load bearing`);
        const q = s.get('Qto_WallBaseQuantities');
        if (!q) return check(false, `${what}: no Qto_WallBaseQuantities`);
        const h = c.heights[i];
        const expected = {Length: c.Lw, Width: c.Bw, Height: h, GrossVolume: c.Lw * c.Bw * h,
                          GrossSideArea: c.Lw * h};
        for (const [k, v] of Object.entries(expected)) near(q.get(k), v, 1e-5, `${what}: ${k}`);
        volume += q.get('GrossVolume');
    });
    near(volume, c.concreteVolume, 1e-4, `${name}: concrete volume of all storeys`);
}

// Bars: each typed by the bar type of its mark, in the group of its mark, without the
// attributes that belong to the type; each type a schedule row of steel with the quantities of
// one piece, each group the schedule row's totals; the mass of each mark added up over the bars
// in the file equals the schedule's.
function checkBars(api, model, c, bars) {
    const name = c.file;
    const typed = relatedBy(api, model, WebIFC.IFCRELDEFINESBYTYPE, 'RelatedObjects', 'RelatingType');
    const typeOf = relatingOf(typed);
    const groups = relatedBy(api, model, WebIFC.IFCRELASSIGNSTOGROUP, 'RelatedObjects', 'RelatingGroup');
    const groupOf = relatingOf(groups);
    const materials = relatingOf(relatedBy(api, model, WebIFC.IFCRELASSOCIATESMATERIAL,
                                           'RelatedObjects', 'RelatingMaterial'));
    const sets = relatingOf(relatedBy(api, model, WebIFC.IFCRELDEFINESBYPROPERTIES,
                                      'RelatedObjects', 'RelatingPropertyDefinition'));
    for (const id of bars) {
        const b = api.GetLine(model, id);
        check((typeOf.get(id) || []).length === 1, `${name}: bar #${id} has ${(typeOf.get(id) || []).length} types`);
        check((groupOf.get(id) || []).length === 1, `${name}: bar #${id} is in ${(groupOf.get(id) || []).length} groups`);
        const deprecated = ['SteelGrade', 'NominalDiameter', 'CrossSectionArea', 'BarLength', 'BarSurface'];
        check(deprecated.every((k) => b[k] === null), `${name}: bar #${id} carries attributes of its type`);
        const t = typeOf.get(id) && api.GetLine(model, typeOf.get(id)[0]);
        const g = groupOf.get(id) && api.GetLine(model, groupOf.get(id)[0]);
        check(t && g && val(t.Name) === val(b.Name) && val(g.Name) === val(b.Name) &&
              val(b.PredefinedType) === val(t.PredefinedType),
              `${name}: bar #${id} "${val(b.Name)}" is not in its mark's type and group`);
    }

    const types = ids(api, model, WebIFC.IFCREINFORCINGBARTYPE);
    check(types.length === c.schedule.length, `${name}: ${types.length} bar types, not ${c.schedule.length}`);
    let total = 0;
    types.forEach((id, k) => {
        const row = c.schedule[k];
        if (!row) return;
        const t = api.GetLine(model, id);
        const what = `${name}: type of mark ${row.mark}`;
        check(val(t.Name) === `Poz ${row.mark}` && val(t.Tag) === `P${row.mark}`, `${what}: name ${val(t.Name)}`);
        check(val(t.BendingShapeCode) === row.shape, `${what}: shape "${val(t.BendingShapeCode)}"`);
        check(val(t.BarSurface) === 'TEXTURED', `${what}: surface ${val(t.BarSurface)}`);
        const d = val(t.NominalDiameter);
        near(d, row.diameter / 1000, 1e-6, `${what}: diameter`);
        near(val(t.CrossSectionArea), Math.PI * d * d / 4, 1e-9, `${what}: area`);
        near(val(t.BarLength), row.length, 5e-6, `${what}: length`);
        const params = (t.BendingParameters || []).map((p) => p.value);
        near(params[0], row.a, 5e-6, `${what}: a`);
        near(params[1], row.b, 5e-6, `${what}: b`);
        const mat = (materials.get(id) || []).map((m) => api.GetLine(model, m));
        check(mat.length === 1 && val(mat[0].Name) === c.steel && val(mat[0].Category) === 'steel',
              `${what}: material is not ${c.steel}`);
        const members = typed.get(id) || [];
        check(members.length === row.count, `${what}: ${members.length} bars typed, schedule ${row.count}`);
        const group = [...groups.entries()].find(([g]) => val(api.GetLine(model, g).Name) === `Poz ${row.mark}`);
        check(group && JSON.stringify(group[1]) === JSON.stringify(members),
              `${what}: the group "Poz ${row.mark}" does not hold the bars of the type`);
        // One piece as every bar takes it from its type.
        const piece = setsByName(api, model, (t.HasPropertySets || []).map((h) => h.value))
            .get('Qto_ReinforcingElementBaseQuantities');
        if (!piece) return check(false, `${what}: no Qto_ReinforcingElementBaseQuantities`);
        const pieceMass = val(t.BarLength) * (Math.PI * d * d / 4) * STEEL_DENSITY;
        near(piece.get('Count'), 1, 0, `${what}: Count of one piece`);
        near(piece.get('Length'), val(t.BarLength), 1e-9, `${what}: Length of one piece`);
        near(piece.get('Weight'), pieceMass, 1e-5, `${what}: Weight of one piece`);
        // The mark's mass from the file alone, added up over its bars.
        const mass = members.length * piece.get('Weight');
        near(mass, row.mass, 1e-6 * row.mass + 1e-6, `${what}: mass of the bars`);
        total += mass;
        const sheet = group && setsByName(api, model, sets.get(group[0])).get('Iskaz armature');
        if (!sheet) return check(false, `${what}: the group has no "Iskaz armature"`);
        near(sheet.get('kom'), row.count, 0, `${what}: kom`);
        near(sheet.get('Ukupno'), row.count * row.length, 1e-5, `${what}: Ukupno`);
        near(sheet.get('Masa'), row.mass, 1e-5, `${what}: Masa`);
    });
    near(total, c.steelMass, 1e-3, `${name}: steel mass of all bars`);
    return total;
}

function checkGeometry(api, model, c, walls, bars) {
    const name = c.file;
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
    // except for the feet, which point away from the mid-plane into the foundation and lie one
    // bar radius around their axis.
    const tol = c.maxRadius + 1e-4;
    const hw = c.levels[c.levels.length - 1];
    const y = Math.max(c.Bw / 2, c.footReach + c.maxRadius);
    near(all.min[0], 0, tol, `${name}: x min of all geometry`);
    near(all.max[0], c.Lw, tol, `${name}: x max of all geometry`);
    near(all.min[1], -y, tol, `${name}: y min of all geometry`);
    near(all.max[1], y, tol, `${name}: y max of all geometry`);
    near(all.min[2], -c.depth, tol, `${name}: z min of all geometry`);
    near(all.max[2], hw, tol, `${name}: z max of all geometry`);
    return {boxes, all};
}

function checkCase(api, dir, c, owner) {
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
    // The files hold two walls of one project and walls of other projects: no id is shared.
    const guids = checkGuids(api, model, name);
    for (const g of guids) {
        check(!owner.has(g), `${name}: GlobalId ${g} is also used in ${owner.get(g)}`);
        owner.set(g, name);
    }

    checkTree(api, model, c, walls, bars, storeys);
    checkContexts(api, model, name);
    checkWalls(api, model, c, walls);
    const mass = checkBars(api, model, c, bars);
    const {boxes, all} = checkGeometry(api, model, c, walls, bars);

    api.CloseModel(model);
    console.log(`${name}: ${storeys.length} storeys, ${walls.length} walls, ${bars.length} bars of ` +
                `${c.schedule.length} types, ${mass.toFixed(2)} kg, ${guids.size} identifiers, ` +
                `${boxes.size} meshes, box [${all.min.map((v) => v.toFixed(4))}]..` +
                `[${all.max.map((v) => v.toFixed(4))}]`);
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
    const owner = new Map();
    for (const c of cases) checkCase(api, path.dirname(casesFile), c, owner);
    finish(failures, `${cases.length} files read`);
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
