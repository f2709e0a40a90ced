"""Writes a zip whose bytes depend only on the files' contents and names and
on one time stamp, so that two builds of one commit give the same zip:
    reproducible_zip.py ZIP FOLDER EPOCH NAME...
The entries are FOLDER/NAME, at the zip's root, in byte order of their
names, each dated EPOCH (seconds since 1970, in UTC; empty: 1980-01-01, the
zip format's earliest date), with one fixed file mode and no owner, no extra
fields and no comment. Standard library only."""
import sys
import time
import zipfile

ZIP_EARLIEST = (1980, 1, 1, 0, 0, 0)
ZIP_LATEST = (2107, 12, 31, 23, 59, 58)
REGULAR_FILE_READ_WRITE = 0o100644
UNIX = 3


def entry_time(epoch):
    """The entry date of a SOURCE_DATE_EPOCH value, within what zip can hold."""
    if not epoch.strip():
        return ZIP_EARLIEST
    stamp = time.gmtime(int(epoch))[:6]
    return min(max(stamp, ZIP_EARLIEST), ZIP_LATEST)


def write(zip_path, folder, epoch, names):
    when = entry_time(epoch)
    with zipfile.ZipFile(zip_path, "w") as archive:
        for name in sorted(names, key=lambda n: n.encode("utf-8")):
            with open(folder + "/" + name, "rb") as stream:
                data = stream.read()
            entry = zipfile.ZipInfo(name, date_time=when)
            entry.create_system = UNIX
            entry.external_attr = REGULAR_FILE_READ_WRITE << 16
            archive.writestr(entry, data, compress_type=zipfile.ZIP_DEFLATED, compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit("usage: reproducible_zip.py ZIP FOLDER EPOCH NAME...")
    write(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
