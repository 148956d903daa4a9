#!/usr/bin/env python3
"""Checks a macOS deliverable as far as can be done without a Mac.

usage: check_macos.py DYLIB [--min 11.0] [--install-name NAME]

For a universal file, every architecture; arm64 and x86_64 must both be
there. Each slice must be:
 - a dynamic library (MH_DYLIB) for its CPU;
 - named by its install name (default @rpath/reaper_KORVANE_ORCHID.dylib);
 - linked to system libraries only (/usr/lib/, /System/Library/): no
   Homebrew, no path of the build machine;
 - built for macOS with the minimum version given (LC_BUILD_VERSION);
 - signed: an ad-hoc code signature whose code directory hashes every page
   of the slice as it stands, so that nothing changed it after signing;
 - free of debugging information (no __DWARF segment).
Reads the Mach-O structures itself (standard library only).
"""
import hashlib
import struct
import sys

FAT_MAGIC = 0xCAFEBABE
MH_MAGIC_64 = 0xFEEDFACF
CPU = {0x01000007: "x86_64", 0x0100000C: "arm64"}
MH_DYLIB = 6
LC_SEGMENT_64 = 0x19
LC_ID_DYLIB = 0xD
LC_LOAD_DYLIB = 0xC
LC_LOAD_WEAK_DYLIB = 0x80000018
LC_REEXPORT_DYLIB = 0x8000001F
LC_CODE_SIGNATURE = 0x1D
LC_BUILD_VERSION = 0x32
PLATFORM_MACOS = 1
CSMAGIC_EMBEDDED_SIGNATURE = 0xFADE0CC0
CSMAGIC_CODEDIRECTORY = 0xFADE0C02
HASHES = {1: hashlib.sha1, 2: hashlib.sha256}


def slices(data):
    magic, = struct.unpack_from(">I", data, 0)
    if magic != FAT_MAGIC:
        return [(0, len(data))]
    count, = struct.unpack_from(">I", data, 4)
    out = []
    for i in range(count):
        _, _, offset, size, _ = struct.unpack_from(">iiIII", data, 8 + 20 * i)
        out.append((offset, size))
    return out


def version(packed):
    return "%d.%d" % (packed >> 16, (packed >> 8) & 0xFF)


def c_string(data, at):
    return data[at:data.index(b"\0", at)].decode()


def check_signature(image, offset, size):
    """Problems with the embedded signature at offset in one slice."""
    blob = image[offset:offset + size]
    magic, _, count = struct.unpack_from(">III", blob, 0)
    if magic != CSMAGIC_EMBEDDED_SIGNATURE:
        return ["the signature is no embedded signature"]
    for i in range(count):
        _, at = struct.unpack_from(">II", blob, 12 + 8 * i)
        if struct.unpack_from(">I", blob, at)[0] != CSMAGIC_CODEDIRECTORY:
            continue
        (_, _, _, _, hash_offset, _, _, code_slots, code_limit, hash_size, hash_type, _,
         page_shift) = struct.unpack_from(">IIIIIIIIIBBBB", blob, at)
        if hash_type not in HASHES:
            return ["unknown hash type %d" % hash_type]
        page = 1 << page_shift
        if code_limit != offset:
            return ["the signature covers %d bytes, not the %d before it" % (code_limit, offset)]
        for slot in range(code_slots):
            chunk = image[slot * page:min((slot + 1) * page, code_limit)]
            stored = blob[at + hash_offset + slot * hash_size:at + hash_offset + (slot + 1) * hash_size]
            if HASHES[hash_type](chunk).digest()[:hash_size] != stored:
                return ["page %d does not match its signed hash: the file changed after signing" % slot]
        return []
    return ["no code directory in the signature"]


def check_slice(image, minimum, install_name):
    problems, facts = [], {}
    magic, cpu, _, filetype, ncmds, _, _, _ = struct.unpack_from("<IiiIIIII", image, 0)
    if magic != MH_MAGIC_64:
        return "?", ["not a 64-bit Mach-O file"], facts
    arch = CPU.get(cpu, hex(cpu))
    if filetype != MH_DYLIB:
        problems.append("file type %d, not a dynamic library" % filetype)
    at = 32
    linked, signature = [], None
    for _ in range(ncmds):
        cmd, cmdsize = struct.unpack_from("<II", image, at)
        if cmd == LC_ID_DYLIB:
            facts["install name"] = c_string(image, at + struct.unpack_from("<I", image, at + 8)[0])
        elif cmd in (LC_LOAD_DYLIB, LC_LOAD_WEAK_DYLIB, LC_REEXPORT_DYLIB):
            linked.append(c_string(image, at + struct.unpack_from("<I", image, at + 8)[0]))
        elif cmd == LC_BUILD_VERSION:
            platform, minos, sdk = struct.unpack_from("<III", image, at + 8)
            facts["platform"] = "macOS" if platform == PLATFORM_MACOS else str(platform)
            facts["minimum"] = version(minos)
        elif cmd == LC_CODE_SIGNATURE:
            signature = struct.unpack_from("<II", image, at + 8)
        elif cmd == LC_SEGMENT_64:
            name = image[at + 8:at + 24].rstrip(b"\0").decode()
            if name == "__DWARF":
                problems.append("debugging information left in (__DWARF)")
        at += cmdsize
    facts["links"] = linked
    if facts.get("install name") != install_name:
        problems.append("install name %r, not %r" % (facts.get("install name"), install_name))
    for path in linked:
        if not (path.startswith("/usr/lib/") or path.startswith("/System/Library/")):
            problems.append("links %s, which is no system library" % path)
    if facts.get("platform") != "macOS" or facts.get("minimum") != minimum:
        problems.append("built for %s %s, not macOS %s" % (facts.get("platform"), facts.get("minimum"), minimum))
    if signature is None:
        problems.append("not signed")
    else:
        problems += check_signature(image, *signature)
        facts["signature"] = "valid, ad hoc"
    return arch, problems, facts


def main(argv):
    args = list(argv)
    minimum, install_name = "11.0", "@rpath/reaper_KORVANE_ORCHID.dylib"
    if "--min" in args:
        i = args.index("--min")
        minimum = args[i + 1]
        del args[i:i + 2]
    if "--install-name" in args:
        i = args.index("--install-name")
        install_name = args[i + 1]
        del args[i:i + 2]
    if len(args) != 1:
        raise SystemExit(__doc__)
    path = args[0]
    with open(path, "rb") as f:
        data = f.read()
    failed, archs = False, []
    for offset, size in slices(data):
        arch, problems, facts = check_slice(data[offset:offset + size], minimum, install_name)
        archs.append(arch)
        for problem in problems:
            print("%s (%s): %s" % (path, arch, problem))
        failed = failed or bool(problems)
        if not problems:
            print("%s (%s): dynamic library, %s, links %s, macOS %s or later, signature %s" % (
                path, arch, facts["install name"], " ".join(facts["links"]), facts["minimum"], facts["signature"]))
    if sorted(archs) != ["arm64", "x86_64"]:
        print("%s: architectures %s, not arm64 and x86_64" % (path, " ".join(archs)))
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
