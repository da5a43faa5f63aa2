#pragma once
// A fresh, empty storage root per test, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/storage/Storage.h"

namespace platform::testing_support {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base_ = std::filesystem::path(::testing::TempDir()) /
                ("velmora_storage_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_);
        root_ = base_ / "root";
    }
    void TearDown() override { std::filesystem::remove_all(base_); }

    std::filesystem::path base_;  // the root's parent: must stay untouched
    std::filesystem::path root_;
};

}  // namespace platform::testing_support
