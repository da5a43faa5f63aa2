#pragma once
// A sample battle for the battle views' tests and benchmarks, as the JSON
// description tools/battlerecord turns into record bytes.
#include "platform/codec/Json.h"

namespace battle::testing {

// Red 1 (甲, appearance 7) and red 3 against blue 2 and blue 4 (appearance 8):
// red beats blue 2 with two attacks (the second a critical one), blue 4 comes
// in, hits back, and red finishes it with a skill.
inline platform::JsonValue sampleBattle() {
    return platform::JsonValue::parse(R"({"events": [
      {"start": {"bg": 1, "red": [{"id": 1, "appr": 7, "hp": 500, "name": "甲", "level": 12},
                                   {"id": 3, "appr": 9, "hp": 300}],
                 "blue": [{"id": 2, "appr": 8, "hp": 400, "name": "<b>乙</b>", "level": 10},
                          {"id": 4, "appr": 5, "hp": 200, "name": "丙"}]}},
      {"change": {"red": 1, "blue": 2, "redEnergy": 20, "blueEnergy": 20}},
      {"round": {"suites": [
         {"red": true, "action": {"action": 13, "hits": [[{"red": false, "kind": "injured", "value": 150, "last": true}]]}},
         {"red": true, "action": {"action": 13, "hits": [[{"red": false, "kind": "injured", "value": 250, "crit": true, "last": true}]]},
          "checks": [{"red": false, "hp": 0, "energy": 0}]}]}},
      {"change": {"red": 1, "blue": 4, "blueDeath": true}},
      {"round": {"suites": [
         {"red": false, "action": {"action": 13, "hits": [[{"red": true, "kind": "injured", "value": 50, "last": true}]]}},
         {"red": true, "action": {"action": 51, "effect": 16, "hits": [[{"red": false, "kind": "injured", "value": 200, "last": true}]]},
          "checks": [{"red": false, "hp": 0, "energy": 5}]}]}},
      {"score": {"red": 2, "blue": 0}},
      {"result": {"result": 0}}]})");
}

}  // namespace battle::testing
