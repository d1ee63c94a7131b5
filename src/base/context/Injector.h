#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qm {

/// Knows one object for each type, and builds classes by handing their constructors the objects they ask for.
///
/// A class that is built this way has one constructor, whose parameters are all references to mapped types. Two values
/// of one type are told apart by wrapping each in a type of its own, such as `AssetsDir`.
class Injector {
public:
    /// What this injector does not know, it asks of its parent.
    explicit Injector(Injector* parent = nullptr) : _parent(parent) {}
    /// Destroys what it holds, newest first, so that nothing outlives what it was built from.
    ~Injector();

    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    /// One `Class` answers for `T`; it is built when it is first asked for.
    template <class T, class Class = T>
    void mapSingleton() {
        _mappings[&KEY<T>] = {nullptr,
                              [this]() -> std::shared_ptr<void> { return std::shared_ptr<T>(create<Class>()); }};
    }

    /// The injector keeps the object.
    template <class T>
    void mapObject(std::unique_ptr<T> object) {
        _mappings[&KEY<T>] = {keep(std::move(object)), nullptr};
    }

    /// The injector keeps a copy of the value.
    template <class T>
    void mapValue(T value) {
        mapObject(std::make_unique<T>(std::move(value)));
    }

    /// The object must outlive the injector.
    template <class T>
    void mapReference(T& object) {
        _mappings[&KEY<T>] = {&object, nullptr};
    }

    /// Throws when nothing answers for the type.
    template <class T>
    T& get() {
        return *static_cast<T*>(find(&KEY<T>));
    }

    /// Builds a new object. The arguments given here go to its constructor first.
    template <class T, class... Given>
    std::unique_ptr<T> create(Given&&... given) {
        static_assert(sizeof...(Given) <= MOST_ARGUMENTS, "Not constructible from references to mapped types");
        if constexpr (std::is_constructible_v<T, Given...>) {
            return std::make_unique<T>(std::forward<Given>(given)...);
        } else if constexpr (sizeof...(Given) <= MOST_ARGUMENTS) {
            return create<T>(std::forward<Given>(given)..., Argument<T>{*this});
        }
    }

private:
    static constexpr std::size_t MOST_ARGUMENTS = 20;

    /// Becomes whatever a constructor of `Class` asks for, except a `Class` to copy.
    template <class Class>
    struct Argument {
        template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_const_t<T>, Class>>>
        operator T&() const {
            return injector.get<std::remove_const_t<T>>();
        }

        Injector& injector;
    };

    /// Stands for a type. Unlike `typeid` it also takes one that is only declared, as a constructor's often are.
    struct Key {
        const char* (*name)();
    };
    template <class T>
    static const char* nameOf() {
        return __PRETTY_FUNCTION__;
    }
    template <class T>
    static constexpr Key KEY{nameOf<T>};

    struct Mapping {
        void* object = nullptr;
        std::function<std::shared_ptr<void>()> build;
    };

    void* find(const Key* key);
    void* keep(std::shared_ptr<void> object);

    Injector* _parent;
    std::unordered_map<const Key*, Mapping> _mappings;
    std::vector<std::shared_ptr<void>> _kept;
};

} // namespace qm
