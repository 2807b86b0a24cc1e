// Writes one small model into ../corpus in many of glTF's ways, with a writer that is not ours. The importer's tests
// read these, and its fuzzer starts from them.
//   node tests/Fuzz/seeds/write.mjs
//
// The model is a square of one metre that faces +z, on a node "panel" below a node "stand". Between them they move
// it so that its centre is at (1, 2, 3).

import { Document, NodeIO, VertexLayout } from '@gltf-transform/core';
import { KHRDracoMeshCompression, KHRTextureBasisu, KHRTextureTransform } from '@gltf-transform/extensions';
import draco3d from 'draco3dgltf';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const folder = dirname(fileURLToPath(import.meta.url));
const basisu = join(dirname(createRequire(import.meta.url).resolve('basisu/package.json')),
    'bin', process.platform, process.arch, 'basisu');
const io = new NodeIO()
    .registerExtensions([KHRDracoMeshCompression, KHRTextureBasisu, KHRTextureTransform])
    .registerDependencies({ 'draco3d.encoder': await draco3d.createEncoderModule() });

const Side = 5;  // vertices

async function write(name, change = () => {}, layout = VertexLayout.INTERLEAVED) {
    const document = new Document();
    const buffer = document.createBuffer();
    const list = (type, array) => document.createAccessor().setType(type).setArray(array).setBuffer(buffer);

    const grid = Array.from({ length: Side * Side }, (_, i) => [i % Side, Math.floor(i / Side)].map(n => n / (Side - 1)));
    const corners = grid.flatMap(([x, y], i) => x < 1 && y < 1 ? [i, i + 1, i + Side, i + Side, i + 1, i + Side + 1] : []);
    const texture = document.createTexture().setMimeType('image/png').setImage(readFileSync(join(folder, 'quarters.png')));
    const material = document.createMaterial('paint').setBaseColorTexture(texture);
    const primitive = document.createPrimitive().setMaterial(material)
        .setAttribute('POSITION', list('VEC3', new Float32Array(grid.flatMap(([x, y]) => [x - 0.5, y - 0.5, 0]))))
        .setAttribute('NORMAL', list('VEC3', new Float32Array(grid.flatMap(() => [0, 0, 1]))))
        .setAttribute('TANGENT', list('VEC4', new Float32Array(grid.flatMap(() => [1, 0, 0, 1]))))
        .setAttribute('TEXCOORD_0', list('VEC2', new Float32Array(grid.flatMap(([x, y]) => [x, 1 - y]))))
        .setIndices(list('SCALAR', new Uint16Array(corners)));

    const quarterTurn = sign => [0, sign * Math.SQRT1_2, 0, Math.SQRT1_2];
    const panel = document.createNode('panel').setMesh(document.createMesh().addPrimitive(primitive))
        .setTranslation([-3, 0, 1]).setRotation(quarterTurn(-1));
    const stand = document.createNode('stand').setTranslation([0, 2, 0]).setRotation(quarterTurn(1)).addChild(panel);
    document.createScene().addChild(stand);

    change({ document, list, grid, texture, material, primitive, panel, stand });
    await io.setVertexLayout(layout).write(join(folder, '../corpus', name + '.glb'), document);
}

const ktx2 = (...options) => ({ document, texture }) => {
    execFileSync(basisu, ['-ktx2', '-mipmap', '-no_multithreading', ...options, join(folder, 'quarters.png')], { cwd: tmpdir() });
    document.createExtension(KHRTextureBasisu).setRequired(true);
    texture.setMimeType('image/ktx2').setImage(readFileSync(join(tmpdir(), 'quarters.ktx2')));
};

const draco = method => ({ document }) => document.createExtension(KHRDracoMeshCompression).setRequired(true)
    .setEncoderOptions({ method: KHRDracoMeshCompression.EncoderMethod[method] });

await write('interleaved');
await write('separate', () => {}, VertexLayout.SEPARATE);
await write('sparse', ({ primitive }) => primitive.getAttribute('TEXCOORD_0').setSparse(true));
await write('bare', ({ primitive }) => ['NORMAL', 'TANGENT'].forEach(name => primitive.getAttribute(name).dispose()));
await write('jpeg', ({ texture }) => texture.setMimeType('image/jpeg').setImage(readFileSync(join(folder, 'quarters.jpg'))));
await write('draco_edgebreaker', draco('EDGEBREAKER'));
await write('draco_sequential', draco('SEQUENTIAL'));
await write('etc1s', ktx2());
await write('uastc', ktx2('-uastc'));

// Coordinates in bytes that cover only a corner, and the transform that spreads them over the picture again.
const transformed = ({ document, grid, material, primitive }) => {
    primitive.getAttribute('TEXCOORD_0').setNormalized(true)
        .setArray(new Uint8Array(grid.flatMap(([x, y]) => [x * 51 + 51, (1 - y) * 102 + 51].map(Math.round))));
    const transform = document.createExtension(KHRTextureTransform).createTransform().setScale([5, 2.5]).setOffset([-1, -0.5]);
    material.getBaseColorTextureInfo().setExtension('KHR_texture_transform', transform);
};
await write('transform', transformed);
await write('transform_uastc', parts => { transformed(parts); ktx2('-uastc')(parts); });

// The square follows a second node of the name "panel", which a clip slides along +x.
await write('skinned', ({ document, list, grid, primitive, panel, stand }) => {
    const joint = document.createNode('panel').setTranslation([-3, 0, 2]).setRotation(panel.getRotation());
    stand.addChild(joint);
    const inverseBind = list('MAT4', new Float32Array([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1]));
    panel.setSkin(document.createSkin().addJoint(joint).setInverseBindMatrices(inverseBind));
    primitive.setAttribute('JOINTS_0', list('VEC4', new Uint8Array(grid.length * 4)))
        .setAttribute('WEIGHTS_0', list('VEC4', new Float32Array(grid.flatMap(() => [1, 0, 0, 0]))));
    const sampler = document.createAnimationSampler()
        .setInput(list('SCALAR', new Float32Array([0, 1.5]))).setOutput(list('VEC3', new Float32Array([0, 0, 0, 2, 0, 0])));
    document.createAnimation('slide').addSampler(sampler)
        .addChannel(document.createAnimationChannel().setTargetNode(joint).setTargetPath('translation').setSampler(sampler));
});
