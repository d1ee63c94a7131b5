#pragma once

#include "base/loop/RunLoop.h"
#include "base/text/ToText.h"
#include "base/utils/NumberUtils.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Where a function takes a `property`, that is a member of the elements, such as `&MapVO::name`.
/// The elements may then be records or pointers to records.
namespace qm::ArrayUtils {

/// Shuffles in place: a merge sort that tosses a coin at each comparison. Not every order is equally likely.
/// The standard sorts may run off the list when a comparison contradicts itself.
template <class Element>
void randomize(std::vector<Element>& array) {
    if (array.size() < 2) {
        return;
    }
    const auto middle = array.begin() + array.size() / 2;
    std::vector<Element> halves[] = {{array.begin(), middle}, {middle, array.end()}};
    randomize(halves[0]);
    randomize(halves[1]);

    auto left = halves[0].begin(), right = halves[1].begin();
    for (Element& place : array) {
        const bool takesRight =
            left == halves[0].end() || (right != halves[1].end() && RunLoop::current().random() > 0.5);
        place = std::move(takesRight ? *right++ : *left++);
    }
}

/// Any one element; none of an empty list.
template <class List>
std::optional<typename List::value_type> getRandomItem(const List& array) {
    if (array.empty()) {
        return std::nullopt;
    }
    return array[NumberUtils::randRange(0, static_cast<int>(array.size()) - 1)];
}

/// The indices of the elements whose `property` equals `value`, in order.
template <class Element>
std::vector<int> findAllIndicesInArrayBy(const auto& value, const std::vector<Element>& array, auto property) {
    std::vector<int> indices;
    for (std::size_t index = 0; index < array.size(); ++index) {
        if (std::invoke(property, array[index]) == value) {
            indices.push_back(static_cast<int>(index));
        }
    }
    return indices;
}

/// The elements whose `property` equals `value`, in order.
template <class Element>
std::vector<Element> findAllInArrayBy(const auto& value, const std::vector<Element>& array, auto property) {
    std::vector<Element> found;
    for (const int index : findAllIndicesInArrayBy(value, array, property)) {
        found.push_back(array[index]);
    }
    return found;
}

/// The index of the first element whose `property` equals `value`, or -1.
template <class Element>
int findIndexInArrayBy(const auto& value, const std::vector<Element>& array, auto property) {
    const std::vector<int> indices = findAllIndicesInArrayBy(value, array, property);
    return indices.empty() ? -1 : indices.front();
}

/// The first element whose `property` equals `value`, or null.
template <class Element>
const Element* findInArrayBy(const auto& value, const std::vector<Element>& array, auto property) {
    const int index = findIndexInArrayBy(value, array, property);
    return index < 0 ? nullptr : &array[index];
}

/// Takes the null pointers out and keeps the order of the others.
template <class Pointer>
void removeNullValues(std::vector<Pointer>& array) {
    std::erase(array, nullptr);
}

/// The text or number `property` of each record pointed at, as text. Null pointers are skipped.
template <class Pointer>
std::vector<std::string> listProperties(const std::vector<Pointer>& array, auto property) {
    std::vector<std::string> texts;
    for (const Pointer& element : array) {
        if (element) {
            texts.push_back(toText(std::invoke(property, element)));
        }
    }
    return texts;
}

/// A growable copy of any list.
template <class List>
std::vector<typename List::value_type> vectorToArray(const List& value) {
    return {value.begin(), value.end()};
}

/// Where `item` belongs in a list sorted by `compareFunction`, which answers 1 for "greater": before the first
/// element that it is not greater than. With `arrayContainsItem`, the element that is `item` itself is passed over.
template <class Element>
int calculateItemIndex(const std::vector<Element>& array, const Element& item, auto compareFunction,
                       bool arrayContainsItem = false) {
    const auto place = std::find_if(array.begin(), array.end(), [&](const Element& element) {
        return !(arrayContainsItem && &element == &item) && compareFunction(item, element) != 1;
    });
    return static_cast<int>(place - array.begin());
}

} // namespace qm::ArrayUtils
