# The card workshop's fuzz targets (included by tests/fuzz/CMakeLists.txt).
velmora_fuzz(cardUpgrade_messages DEPS client_cardUpgrade client_shareDataModule)
