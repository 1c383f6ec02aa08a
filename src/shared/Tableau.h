#pragma once

#include <QtGlobal>
#include <array>

// Tableau indicé de 1 à N, comme les tables du système (« tableau 1 à 12 des palais »).
// L'indice 0 n'existe pas : un indice hors bornes est une faute de programmation.
template <class T, int N> class Tableau
{
public:
    static constexpr int taille = N;

    T& operator()(int i)
    {
        Q_ASSERT_X(i >= 1 && i <= N, "Tableau", "indice hors bornes");
        return valeurs_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i) const
    {
        Q_ASSERT_X(i >= 1 && i <= N, "Tableau", "indice hors bornes");
        return valeurs_[static_cast<std::size_t>(i - 1)];
    }
    static constexpr bool contient(int i) { return i >= 1 && i <= N; }

    void remplit(const T& v) { valeurs_.fill(v); }
    auto begin() { return valeurs_.begin(); }
    auto end() { return valeurs_.end(); }
    auto begin() const { return valeurs_.begin(); }
    auto end() const { return valeurs_.end(); }

    bool operator==(const Tableau&) const = default;

private:
    std::array<T, N> valeurs_{};
};
