#!/usr/bin/env node
// MODELS="beach/a.glb;examine/a.glb" forge-tierbench.mjs FOLDER
//
// Writes the tier benchmark's three sets. "jpeg" holds the beach models as they are; "beach" and "examine" hold each
// tier's with Draco meshes and KTX2 maps, as a server would send them.

import { NodeIO } from '@gltf-transform/core';
import { KHRDracoMeshCompression, KHRTextureBasisu } from '@gltf-transform/extensions';
import draco3d from 'draco3dgltf';
import { execFile } from 'node:child_process';
import { chmod, copyFile, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { promisify } from 'node:util';

const scratch = await mkdtemp(join(tmpdir(), 'tierbench-'));
const io = new NodeIO()
    .registerExtensions([KHRDracoMeshCompression, KHRTextureBasisu])
    .registerDependencies({ 'draco3d.encoder': await draco3d.createEncoderModule() });

// The package leaves it to an install script to make its programs executable, and we run none.
async function runnableEncoder() {
    const home = dirname(createRequire(import.meta.url).resolve('basisu/package.json'));
    const copy = join(scratch, 'basisu');
    await copyFile(join(home, 'bin', process.platform, process.arch, 'basisu'), copy);
    await chmod(copy, 0o755);
    return copy;
}

async function compressMap(encoder, texture, options) {
    const cwd = await mkdtemp(join(scratch, 'map-'));
    await writeFile(join(cwd, 'map.jpg'), texture.getImage());
    await promisify(execFile)(encoder, ['-ktx2', '-mipmap', '-no_multithreading', ...options, 'map.jpg'], { cwd });
    texture.setMimeType('image/ktx2').setImage(await readFile(join(cwd, 'map.ktx2')));
}

async function placeIn(set, model) {
    const folder = join(process.argv[2], 'tierbench', set);
    await mkdir(folder, { recursive: true });
    return join(folder, basename(model));
}

async function forge(encoder, model) {
    const tier = basename(dirname(model));
    if (tier === 'beach') await copyFile(model, await placeIn('jpeg', model));

    const document = await io.read(model);
    const [material] = document.getRoot().listMaterials();
    await compressMap(encoder, material.getBaseColorTexture(), []);
    await compressMap(encoder, material.getMetallicRoughnessTexture(), ['-linear']);
    await compressMap(encoder, material.getNormalTexture(), ['-linear', '-uastc', '-uastc_level', '0']);
    document.createExtension(KHRTextureBasisu).setRequired(true);
    document.createExtension(KHRDracoMeshCompression).setRequired(true);
    await io.write(await placeIn(tier, model), document);
}

try {
    const encoder = await runnableEncoder();
    await Promise.all(process.env.MODELS.split(';').map(model => forge(encoder, model)));
} finally {
    await rm(scratch, { recursive: true, force: true });
}
