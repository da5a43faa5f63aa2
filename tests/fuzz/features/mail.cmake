# The mail's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(mail_messages DEPS client_mail)
