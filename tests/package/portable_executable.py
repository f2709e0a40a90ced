"""What a Windows loader and Plugin Admin read from a PE file: the machine,
the kind of image, its link time stamp, its exports and imports, the version resource and
whether symbols were stripped. Standard library only."""
import struct

MACHINE_AMD64 = 0x8664
MACHINE_I386 = 0x14C
MAGIC_PE32 = 0x10B
MAGIC_PE32_PLUS = 0x20B
# What each edition of the editor loads: the machine and the optional header's kind.
EDITIONS = {"x64": (MACHINE_AMD64, MAGIC_PE32_PLUS), "x86": (MACHINE_I386, MAGIC_PE32)}
# Where the data directories' count lies in each kind of optional header.
DIRECTORY_COUNT_AT = {MAGIC_PE32: 92, MAGIC_PE32_PLUS: 108}
FILE_DLL = 0x2000
FIXED_FILE_INFO_SIGNATURE = b"\xbd\x04\xef\xfe"


class PortableExecutable:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        (self.machine, sections, self.time_date_stamp, self.symbol_table, self.symbol_count, optional_size,
         self.characteristics) = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        if self.magic not in DIRECTORY_COUNT_AT:
            self.directories = []
        else:
            at = optional + DIRECTORY_COUNT_AT[self.magic]
            count = struct.unpack_from("<I", data, at)[0]
            self.directories = [struct.unpack_from("<II", data, at + 4 + 8 * i) for i in range(count)]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            name, virtual_size, address, raw_size, raw_pointer = struct.unpack_from("<8sIIII", data, table + 40 * i)
            self.sections.append((self._section_name(name.rstrip(b"\0").decode("latin-1")), virtual_size, address,
                                  raw_size, raw_pointer))

    def _section_name(self, name):
        """A name longer than eight bytes is "/" and its offset in the string
        table after the symbols; kept as it is when there is no such table."""
        if not name.startswith("/") or not name[1:].isdigit() or self.symbol_table == 0:
            return name
        strings = self.symbol_table + 18 * self.symbol_count
        start = strings + int(name[1:])
        end = self.data.find(b"\0", start)
        return self.data[start:end].decode("latin-1") if 0 <= start < end else name

    def is_dll_for(self, edition):
        """A DLL that the given edition of the editor ("x64" or "x86") loads."""
        machine, magic = EDITIONS[edition]
        return self.machine == machine and self.magic == magic and bool(self.characteristics & FILE_DLL)

    @property
    def stripped(self):
        # A stripped file may keep a string table for long section names
        # (the x86 build's ".eh_frame"), but no symbols and no debug sections.
        return self.symbol_count == 0 and not any(
            s[0].startswith(".debug") or s[0].startswith("/") for s in self.sections)

    def _offset(self, rva):
        for _, virtual_size, address, raw_size, raw_pointer in self.sections:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw_pointer + rva - address
        raise ValueError("address %#x lies in no section" % rva)

    def _text(self, rva):
        start = self._offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def exports(self):
        if not self.directories or self.directories[0][0] == 0:
            return []
        directory = self._offset(self.directories[0][0])
        names, name_table = struct.unpack_from("<II", self.data, directory + 24)[0], \
            struct.unpack_from("<I", self.data, directory + 32)[0]
        table = self._offset(name_table)
        return [self._text(struct.unpack_from("<I", self.data, table + 4 * i)[0]) for i in range(names)]

    def imported_libraries(self):
        if len(self.directories) < 2 or self.directories[1][0] == 0:
            return []
        at = self._offset(self.directories[1][0])
        libraries = []
        while True:
            descriptor = struct.unpack_from("<IIIII", self.data, at)
            if not any(descriptor):
                return libraries
            libraries.append(self._text(descriptor[3]))
            at += 20

    def file_version(self):
        """The fixed file information's file version as four numbers, or None."""
        resources = [s for s in self.sections if s[0] == ".rsrc"]
        if not resources:
            return None
        start = resources[0][4]
        at = self.data.find(FIXED_FILE_INFO_SIGNATURE, start, start + resources[0][3])
        if at < 0:
            return None
        most, least = struct.unpack_from("<II", self.data, at + 8)
        return "%d.%d.%d.%d" % (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)
