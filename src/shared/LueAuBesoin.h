#pragma once

#include <functional>
#include <utility>

// Une valeur tirée d'une base au premier usage. La lecture donnée par litAuBesoin se fait à la
// première demande de la valeur, une seule fois, et la remplit ; sans lecture donnée, la valeur
// est ce qu'on y a mis.
template <typename T> class LueAuBesoin
{
public:
    void litAuBesoin(std::function<void(T&)> lecture) { lecture_ = std::move(lecture); }
    // Faux tant qu'une lecture donnée attend la première demande.
    bool lue() const { return !lecture_; }

    T& operator*() { return lis(); }
    const T& operator*() const { return lis(); }
    T* operator->() { return &lis(); }
    const T* operator->() const { return &lis(); }

private:
    // La lecture est invisible de l'extérieur : elle se fait aussi depuis un accès constant.
    T& lis() const
    {
        if (lecture_)
            std::exchange(lecture_, nullptr)(valeur_);
        return valeur_;
    }

    mutable T valeur_{};
    mutable std::function<void(T&)> lecture_;
};
