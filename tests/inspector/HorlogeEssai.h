#pragma once

#include "inspector/Oracle.h"

#include <memory>
#include <vector>

// Horloge virtuelle des essais : les minuteurs de l'oracle n'avancent que quand l'essai avance
// l'horloge (ou fait battre un minuteur lui-même).
class HorlogeEssai
{
public:
    class MinuteurEssai : public inspecteur::Minuteur
    {
    public:
        explicit MinuteurEssai(HorlogeEssai& horloge) : horloge_(horloge) {}
        void setInterval(int millisecondes) override { interval_ = millisecondes; }
        int interval() const override { return interval_; }
        void start() override
        {
            actif_ = true;
            echeance = horloge_.maintenant + interval_;
        }
        void stop() override { actif_ = false; }
        bool isActive() const override { return actif_; }
        // Une échéance, comme l'horloge du programme la donnerait.
        void bat()
        {
            echeance += interval_;
            if (Timer)
                Timer();
        }

        double echeance = 0;

    private:
        HorlogeEssai& horloge_;
        int interval_ = 0;
        bool actif_ = false;
    };

    inspecteur::FabriqueMinuteurs fabrique()
    {
        return [this]
        {
            auto m = std::make_unique<MinuteurEssai>(*this);
            minuteurs.push_back(m.get());
            return m;
        };
    }

    // Fait battre dans l'ordre chaque échéance jusqu'à l'instant t (ms), puis s'y arrête.
    void avanceJusqua(double t)
    {
        while (MinuteurEssai* m = prochain())
        {
            if (m->echeance > t)
                break;
            maintenant = m->echeance;
            m->bat();
        }
        maintenant = t;
    }
    // Fait battre la prochaine échéance ; false quand aucun minuteur ne tourne.
    bool avance()
    {
        MinuteurEssai* m = prochain();
        if (m == nullptr)
            return false;
        maintenant = m->echeance;
        m->bat();
        return true;
    }

    double maintenant = 0;
    std::vector<MinuteurEssai*> minuteurs; // dans l'ordre de création : pièces 1 à 3, arrêt

private:
    MinuteurEssai* prochain() const
    {
        MinuteurEssai* premier = nullptr;
        for (MinuteurEssai* m : minuteurs)
            if (m->isActive() && (premier == nullptr || m->echeance < premier->echeance))
                premier = m;
        return premier;
    }
};
