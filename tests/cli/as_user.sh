# Sourced by the tests of file permissions: `as_user` runs a command as a user for whom the
# permissions count. Run as root, that is "nobody"; otherwise the user as is.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
